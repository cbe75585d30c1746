// The production scorer against the reference scorer: seeded random positions and games on the three
// board sizes, with stones crowded together, pressed against edges and corners and filling whole boards.
// After every stone each cell's score must agree, and every answer.

#include "DoslovnyAI.h"
#include "ai/AIUnit.h"
#include "base/Nahoda.h"

#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace {

struct TRozmer {
    uint8_t x, y;
};
const TRozmer Rozmery[] = {{20, 16}, {30, 23}, {40, 28}};

// The two scorers side by side, plus the test's own record of which cells hold stones.
class Dvojica {
  public:
    Dvojica(bool symbol, TRozmer r)
        : Produkcia(symbol, r.x, r.y, nullptr), Vzor(symbol, r.x, r.y), VelX(r.x), VelY(r.y),
          Obsadene(static_cast<size_t>(r.x) * r.y, false) {}

    void Zaznac(POINT b, bool symbol) {
        Produkcia.ZaznacTah(b.X, b.Y, symbol);
        Produkcia.OhodnotPolicka(b.X, b.Y);
        Vzor.ZaznacTah(b.X, b.Y, symbol);
        Vzor.OhodnotPolicka(b.X, b.Y);
        Obsad(b);
    }

    POINT Tah(POINT ludsky) {
        const POINT odpoved = Produkcia.UrobTah(ludsky.X, ludsky.Y);
        EXPECT_EQ(odpoved, Vzor.UrobTah(ludsky.X, ludsky.Y))
            << "answer to (" << ludsky.X << ", " << ludsky.Y << ")";
        if (ludsky.X >= 0 && ludsky.Y >= 0) Obsad(ludsky);
        Obsad(odpoved);
        return odpoved;
    }

    // Every cell's score, and the choice made from them.
    void Porovnaj() {
        for (int32_t x = 0; x < VelX; ++x)
            for (int32_t y = 0; y < VelY; ++y) {
                const int32_t p = Produkcia.Ohodnotenie[static_cast<size_t>(x)][static_cast<size_t>(y)];
                const int32_t v = Vzor.Ohodnotenie[static_cast<size_t>(x)][static_cast<size_t>(y)];
                if (p != v) {
                    ADD_FAILURE() << "cell (" << x << ", " << y << "): production " << p << ", reference "
                                  << v;
                    return;
                }
            }
        EXPECT_EQ(Produkcia.MaxOhodnotenie(), Vzor.MaxOhodnotenie());
    }

    // Scores every cell afresh, occupied ones too, so every cell of the board is judged once.
    void PrepocitajVsetko() {
        for (int32_t x = 0; x < VelX; ++x)
            for (int32_t y = 0; y < VelY; ++y) {
                Produkcia.AplikujMatice(x, y);
                Vzor.AplikujMatice(x, y);
            }
        Porovnaj();
    }

    bool JeObsadene(POINT b) const { return Obsadene[static_cast<size_t>(b.X * VelY + b.Y)]; }
    bool JePlna() const { return PocetKamenov == static_cast<int32_t>(Obsadene.size()); }

    // A random cell: mostly next to an existing stone, sometimes on an edge or in a corner, sometimes
    // anywhere. With `volne` only free cells are returned (the board must not be full).
    POINT NahodnaBunka(bool volne) {
        for (int pokus = 0;; ++pokus) {
            POINT b;
            const int32_t druh = nahoda::Random(10);
            if (druh < 6 && !Kamene.empty()) {
                const POINT k =
                    Kamene[static_cast<size_t>(nahoda::Random(static_cast<int32_t>(Kamene.size())))];
                b = {k.X + nahoda::Random(5) - 2, k.Y + nahoda::Random(5) - 2};
            } else if (druh < 8) {
                b = {nahoda::Random(VelX), nahoda::Random(VelY)};
                if (nahoda::Random(2))
                    b.X = nahoda::Random(2) ? 0 : VelX - 1 - nahoda::Random(2);
                else
                    b.Y = nahoda::Random(2) ? 0 : VelY - 1 - nahoda::Random(2);
            } else {
                b = {nahoda::Random(VelX), nahoda::Random(VelY)};
            }
            b.X = TTrelunAI::Clamp(b.X, 0, VelX - 1);
            b.Y = TTrelunAI::Clamp(b.Y, 0, VelY - 1);
            if (!volne || !JeObsadene(b)) return b;
            if (pokus > 200) return PrvaVolna();
        }
    }

    TTrelunAI Produkcia;
    TDoslovnyAI Vzor;

  private:
    void Obsad(POINT b) {
        if (JeObsadene(b)) return;
        Obsadene[static_cast<size_t>(b.X * VelY + b.Y)] = true;
        Kamene.push_back(b);
        ++PocetKamenov;
    }
    POINT PrvaVolna() const {
        for (int32_t x = 0; x < VelX; ++x)
            for (int32_t y = 0; y < VelY; ++y)
                if (!JeObsadene({x, y})) return {x, y};
        return {0, 0};
    }

    int32_t VelX, VelY;
    std::vector<bool> Obsadene;
    std::vector<POINT> Kamene;
    int32_t PocetKamenov = 0;
};

class Rozdielovy : public testing::TestWithParam<std::tuple<int, uint32_t>> {
  protected:
    void SetUp() override {
        nahoda::Nasej(std::get<1>(GetParam()) * 7919u + static_cast<uint32_t>(std::get<0>(GetParam())));
    }
    TRozmer Rozmer() const { return Rozmery[std::get<0>(GetParam())]; }
    bool Symbol() const { return std::get<1>(GetParam()) % 2 == 1; }
};

std::string NazovPripadu(const testing::TestParamInfo<std::tuple<int, uint32_t>>& info) {
    const TRozmer r = Rozmery[std::get<0>(info.param)];
    return std::to_string(r.x) + "x" + std::to_string(r.y) + "_seed" +
           std::to_string(std::get<1>(info.param));
}

} // namespace

// Stones of random symbols, clustered, against the edges, sometimes recorded over another stone.
TEST_P(Rozdielovy, RandomPositionsScoreEveryCellAlike) {
    Dvojica d(Symbol(), Rozmer());
    const int kamene = 20 + nahoda::Random(60);
    for (int i = 0; i < kamene; ++i) {
        d.Zaznac(d.NahodnaBunka(nahoda::Random(8) != 0), nahoda::Random(2) == 1);
        d.Porovnaj();
        if (HasFailure()) return;
    }
    d.PrepocitajVsetko();
}

// Human moves against the computer's answers, from the opening until the board is full or 50 moves.
TEST_P(Rozdielovy, RandomGamesDrawTheSameAnswers) {
    Dvojica d(Symbol(), Rozmer());
    if (nahoda::Random(2)) d.Tah({-1, -1});
    for (int tah = 0; tah < 50 && !d.JePlna(); ++tah) {
        d.Tah(d.NahodnaBunka(true));
        d.Porovnaj();
        if (HasFailure()) return;
    }
}

// Boards filled almost or entirely: a few or no empty cells, all of them boxed in by stones.
TEST_P(Rozdielovy, CrowdedAndFullBoardsScoreAlike) {
    const TRozmer r = Rozmer();
    Dvojica d(Symbol(), r);
    const int32_t volnych = nahoda::Random(4) == 0 ? 0 : 1 + nahoda::Random(40);
    std::vector<POINT> bunky;
    for (int32_t x = 0; x < r.x; ++x)
        for (int32_t y = 0; y < r.y; ++y) bunky.push_back({x, y});
    for (size_t i = bunky.size() - 1; i > 0; --i)
        std::swap(bunky[i], bunky[static_cast<size_t>(nahoda::Random(static_cast<int32_t>(i + 1)))]);
    for (size_t i = static_cast<size_t>(volnych); i < bunky.size(); ++i) {
        const bool symbol = nahoda::Random(3) == 0;
        d.Produkcia.ZaznacTah(bunky[i].X, bunky[i].Y, symbol);
        d.Vzor.ZaznacTah(bunky[i].X, bunky[i].Y, symbol);
    }
    for (int32_t i = 0; i < volnych; ++i) {
        d.Produkcia.OhodnotPolicka(bunky[static_cast<size_t>(i)].X, bunky[static_cast<size_t>(i)].Y);
        d.Vzor.OhodnotPolicka(bunky[static_cast<size_t>(i)].X, bunky[static_cast<size_t>(i)].Y);
    }
    d.Porovnaj();
    const POINT posledny = bunky[volnych > 0 ? 0 : 1];
    d.Tah(posledny);
    d.Porovnaj();
    if (volnych <= 1) {
        EXPECT_EQ(d.Produkcia.MaxOhodnotenie(), (POINT{0, 0}));
    }
    d.PrepocitajVsetko();
}

INSTANTIATE_TEST_SUITE_P(Plochy, Rozdielovy, testing::Combine(testing::Range(0, 3), testing::Range(0u, 6u)),
                         NazovPripadu);
