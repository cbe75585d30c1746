// The computer opponent's take-back and the hint built on its evaluation: a take-back leaves the
// opponent exactly as a fresh one fed the moves that remain, and a hint is the reference scorer's
// choice for the side to move.

#include "DoslovnyAI.h"
#include "ai/AIUnit.h"
#include "ai/Rada.h"
#include "base/Nahoda.h"

#include <gtest/gtest.h>
#include <memory>
#include <tuple>
#include <vector>

namespace {

struct TRozmer {
    uint8_t x, y;
};
const TRozmer Rozmery[] = {{20, 16}, {30, 23}, {40, 28}};

class Seedovane : public testing::TestWithParam<std::tuple<int, uint32_t>> {
  protected:
    void SetUp() override { nahoda::Nasej(std::get<1>(GetParam()) * 104729u + std::get<0>(GetParam())); }
    TRozmer R() const { return Rozmery[std::get<0>(GetParam())]; }

    // A free cell near the middle, so that stones meet and the tables match.
    static POINT Volne(const std::vector<std::vector<bool>>& obsadene, TRozmer r) {
        for (;;) {
            const POINT b{r.x / 2 - 6 + nahoda::Random(13), r.y / 2 - 5 + nahoda::Random(11)};
            if (!obsadene[static_cast<size_t>(b.X)][static_cast<size_t>(b.Y)]) return b;
        }
    }
};

std::string Nazov(const testing::TestParamInfo<std::tuple<int, uint32_t>>& info) {
    const TRozmer r = Rozmery[std::get<0>(info.param)];
    return std::to_string(r.x) + "x" + std::to_string(r.y) + "_seed" +
           std::to_string(std::get<1>(info.param));
}

// Exchanges played, some taken back, compared with an opponent that only ever saw the rest: the same
// copy, the same score in every cell and the same next answer.
TEST_P(Seedovane, TakeBackEqualsAFreshOpponentFedTheRemainingMoves) {
    const TRozmer r = R();
    TTrelunAI ai(false, r.x, r.y, nullptr);
    std::vector<std::vector<bool>> obsadene(r.x, std::vector<bool>(r.y, false));
    const bool otvara = nahoda::Random(2) == 1;
    if (otvara) {
        const POINT o = ai.UrobTah(-1, -1);
        obsadene[o.X][o.Y] = true;
        EXPECT_FALSE(ai.VratTah()) << "the opening answers no move of the person";
    }
    std::vector<POINT> ludske;
    const int vymen = 4 + nahoda::Random(12);
    for (int i = 0; i < vymen; ++i) {
        const POINT h = Volne(obsadene, r);
        obsadene[h.X][h.Y] = true;
        const POINT a = ai.UrobTah(h.X, h.Y);
        obsadene[a.X][a.Y] = true;
        ludske.push_back(h);
    }
    const int spat = 1 + nahoda::Random(vymen);
    for (int i = 0; i < spat; ++i) ASSERT_TRUE(ai.VratTah());
    ludske.resize(static_cast<size_t>(vymen - spat));

    TTrelunAI cerstvy(false, r.x, r.y, nullptr);
    if (otvara) cerstvy.UrobTah(-1, -1);
    for (const POINT& h : ludske) cerstvy.UrobTah(h.X, h.Y);
    for (int32_t x = 0; x < r.x; ++x)
        for (int32_t y = 0; y < r.y; ++y) {
            ASSERT_EQ(ai.Policko(x, y), cerstvy.Policko(x, y)) << x << ":" << y;
            ASSERT_EQ(ai.Ohodnotenie[x][y], cerstvy.Ohodnotenie[x][y]) << x << ":" << y;
        }
    // Any free cell of the fresh copy will do for the next move.
    POINT dalsi{0, 0};
    while (cerstvy.Policko(dalsi.X, dalsi.Y)) dalsi = {nahoda::Random(r.x), nahoda::Random(r.y)};
    EXPECT_EQ(ai.UrobTah(dalsi.X, dalsi.Y), cerstvy.UrobTah(dalsi.X, dalsi.Y));

    ai.VygumujPlochu();
    EXPECT_FALSE(ai.VratTah()) << "erasing forgets every exchange";
}

// Exchanges recorded as they were played, whoever chose the answers, leave the opponent as one that
// played them: the same copy and scores, the same next answer, and every exchange can be taken back
// to the same state as one fed only the exchanges before it.
TEST_P(Seedovane, RecordedExchangesEqualPlayedOnes) {
    const TRozmer r = R();
    TTrelunAI hral(false, r.x, r.y, nullptr), zaznamenal(false, r.x, r.y, nullptr);
    std::vector<std::vector<bool>> obsadene(r.x, std::vector<bool>(r.y, false));
    std::vector<std::pair<POINT, POINT>> vymeny;
    const int pocet = 2 + nahoda::Random(12);
    for (int i = 0; i < pocet; ++i) {
        const POINT h = Volne(obsadene, r);
        obsadene[h.X][h.Y] = true;
        POINT a;
        if (nahoda::Random(2) == 0) {
            // The opponent's own answer, or a second person's.
            a = hral.UrobTah(h.X, h.Y);
        } else {
            a = Volne(obsadene, r);
            hral.ZaznacVymenu(h.X, h.Y, a.X, a.Y);
        }
        obsadene[a.X][a.Y] = true;
        zaznamenal.ZaznacVymenu(h.X, h.Y, a.X, a.Y);
        vymeny.push_back({h, a});
    }
    auto rovnake = [&](const TTrelunAI& a, const TTrelunAI& b) {
        for (int32_t x = 0; x < r.x; ++x)
            for (int32_t y = 0; y < r.y; ++y)
                if (a.Policko(x, y) != b.Policko(x, y) || a.Ohodnotenie[x][y] != b.Ohodnotenie[x][y])
                    return false;
        return true;
    };
    ASSERT_TRUE(rovnake(hral, zaznamenal));
    while (!vymeny.empty()) {
        vymeny.pop_back();
        ASSERT_TRUE(zaznamenal.VratTah());
        TTrelunAI predtym(false, r.x, r.y, nullptr);
        for (const auto& [h, a] : vymeny) predtym.ZaznacVymenu(h.X, h.Y, a.X, a.Y);
        ASSERT_TRUE(rovnake(zaznamenal, predtym)) << vymeny.size() << " exchanges left";
    }
    EXPECT_FALSE(zaznamenal.VratTah());
    const POINT h = Volne(std::vector<std::vector<bool>>(r.x, std::vector<bool>(r.y, false)), r);
    TTrelunAI cerstvy(false, r.x, r.y, nullptr);
    EXPECT_EQ(zaznamenal.UrobTah(h.X, h.Y), cerstvy.UrobTah(h.X, h.Y));
}

// The reference scorer's choice for a side, or none when that choice is an occupied cell.
std::optional<POINT> Volba(const TDoslovnyAI& vzor) {
    const POINT p = vzor.MaxOhodnotenie();
    if (vzor.Ohodnotenie[p.X][p.Y] == -1) return std::nullopt;
    return p;
}

std::optional<POINT> Vzor(TRozmer r, const std::vector<TKamen>& kamene, bool strana) {
    TDoslovnyAI vzor(strana, r.x, r.y);
    for (const TKamen& k : kamene) {
        vzor.ZaznacTah(k.X, k.Y, k.Symbol);
        vzor.OhodnotPolicka(k.X, k.Y);
    }
    return Volba(vzor);
}

// Random positions of both symbols, growing stone by stone, judged for either side to move.
TEST_P(Seedovane, HintIsTheReferenceChoiceForTheSideToMove) {
    const TRozmer r = R();
    std::vector<std::vector<bool>> obsadene(r.x, std::vector<bool>(r.y, false));
    std::vector<TKamen> kamene;
    PodlaStrany<std::unique_ptr<TDoslovnyAI>> vzory;
    for (bool strana : {true, false}) vzory[strana] = std::make_unique<TDoslovnyAI>(strana, r.x, r.y);
    const int pocet = 1 + nahoda::Random(40);
    for (int i = 0; i < pocet; ++i) {
        const POINT b = Volne(obsadene, r);
        obsadene[b.X][b.Y] = true;
        kamene.push_back({b.X, b.Y, nahoda::Random(2) == 1});
        for (bool strana : {true, false}) {
            vzory[strana]->ZaznacTah(b.X, b.Y, kamene.back().Symbol);
            vzory[strana]->OhodnotPolicka(b.X, b.Y);
            const std::optional<POINT> rada = PoradTah(r.x, r.y, kamene, strana);
            ASSERT_EQ(rada, Volba(*vzory[strana])) << "stone " << i << ", side " << strana;
            ASSERT_TRUE(rada.has_value());
            EXPECT_FALSE(obsadene[rada->X][rada->Y]);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Plochy, Seedovane, testing::Combine(testing::Range(0, 3), testing::Range(0u, 4u)),
                         Nazov);

TEST(Rada, EmptyBoardIsAnsweredWithTheOpeningAndAFullOneWithNothing) {
    for (const TRozmer& r : Rozmery)
        for (bool strana : {true, false})
            EXPECT_EQ(PoradTah(r.x, r.y, {}, strana), (POINT{r.x / 2, r.y / 2}));
    std::vector<TKamen> plna;
    for (int32_t x = 0; x < 20; ++x)
        for (int32_t y = 0; y < 16; ++y) plna.push_back({x, y, (x + y) % 3 == 0});
    EXPECT_EQ(PoradTah(20, 16, plna, true), std::nullopt);
    // One free cell left, in the corner the scan reaches last.
    plna.pop_back();
    for (bool strana : {true, false}) {
        const std::optional<POINT> rada = PoradTah(20, 16, plna, strana);
        EXPECT_EQ(rada, Vzor({20, 16}, plna, strana));
        if (rada) {
            EXPECT_EQ(*rada, (POINT{19, 15}));
        }
    }
}

} // namespace
