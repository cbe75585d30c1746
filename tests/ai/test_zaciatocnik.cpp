// The beginner level against the regular one over seeded games on the three boards: whatever else it
// does, it makes its own five when it has one and blocks a four when it has none; and its choices
// follow its seed alone.

#include "Rozhodca.h"
#include "ai/AIUnit.h"
#include "ai/Zaciatocnik.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <tuple>
#include <vector>

namespace {

struct TRozmer {
    uint8_t X, Y;
};
const TRozmer ROZMERY[] = {{20, 16}, {30, 23}, {40, 28}};

// One game: the beginner plays `Strana` from the middle; every stone is told to the regular level,
// which answers with its best cell (the first free cell when it has none). Returns the beginner's moves.
std::vector<POINT> Hra(TRozmer r, uint64_t Zarodok, bool Strana, int32_t& Kontrol) {
    TPozicia p(r.X, r.Y);
    TZaciatocnik z(Zarodok);
    TTrelunAI bezny(!Strana, r.X, r.Y, nullptr);
    std::vector<POINT> tahy;
    bool naTahu = true;
    for (int32_t tah = 0; tah < r.X * r.Y; ++tah) {
        std::optional<POINT> t;
        if (naTahu == Strana) {
            const std::vector<POINT> vlastne = Doplnenia(p, Strana), jeho = Doplnenia(p, !Strana);
            t = z.NajdiTah(p, Strana);
            if (!t) break;
            EXPECT_EQ(p.Na(t->X, t->Y), TObsah::Prazdne);
            auto medzi = [&](const std::vector<POINT>& v) { return std::find(v.begin(), v.end(), *t) != v.end(); };
            if (!vlastne.empty()) {
                EXPECT_TRUE(medzi(vlastne)) << "its own five let go at move " << tah;
                ++Kontrol;
            } else if (!jeho.empty()) {
                EXPECT_TRUE(medzi(jeho)) << "a four left unblocked at move " << tah;
                ++Kontrol;
            }
            tahy.push_back(*t);
        } else {
            t = tah == 0 ? bezny.UrobTah(-1, -1) : bezny.MaxOhodnotenie();
            if (p.Na(t->X, t->Y) != TObsah::Prazdne) {
                t.reset();
                for (int32_t x = 0; x < r.X && !t; ++x)
                    for (int32_t y = 0; y < r.Y && !t; ++y)
                        if (p.Na(x, y) == TObsah::Prazdne) t = POINT{x, y};
                if (!t) break;
            }
        }
        p.Poloz(t->X, t->Y, KamenStrany(naTahu));
        if (naTahu == Strana || tah > 0) {
            bezny.ZaznacTah(t->X, t->Y, naTahu);
            bezny.OhodnotPolicka(t->X, t->Y);
        }
        if (JePatka(p, t->X, t->Y)) break;
        naTahu = !naTahu;
    }
    return tahy;
}

class Zaciatocnik : public testing::TestWithParam<std::tuple<int, uint64_t>> {};

TEST_P(Zaciatocnik, NeverLetsItsFiveGoNorAFourUnblocked) {
    const TRozmer r = ROZMERY[std::get<0>(GetParam())];
    int32_t kontrol = 0;
    for (bool strana : {true, false}) Hra(r, std::get<1>(GetParam()), strana, kontrol);
    // The games must come to fours and fives for the check to mean anything.
    EXPECT_GT(kontrol, 0);
}

INSTANTIATE_TEST_SUITE_P(Hry, Zaciatocnik, testing::Combine(testing::Range(0, 3), testing::Values(11u, 12u, 13u)),
                         [](const testing::TestParamInfo<std::tuple<int, uint64_t>>& i) {
                             const TRozmer r = ROZMERY[std::get<0>(i.param)];
                             return std::to_string(r.X) + "x" + std::to_string(r.Y) + "_seed" +
                                    std::to_string(std::get<1>(i.param));
                         });

TEST(Zaciatocnik, TheSameSeedPlaysTheSameGameAndOthersDiffer) {
    int32_t kontrol = 0;
    const std::vector<POINT> a = Hra(ROZMERY[1], 5, true, kontrol), b = Hra(ROZMERY[1], 5, true, kontrol);
    EXPECT_EQ(a, b);
    bool ina = false;
    for (uint64_t zarodok = 6; zarodok < 10 && !ina; ++zarodok) ina = Hra(ROZMERY[1], zarodok, true, kontrol) != a;
    EXPECT_TRUE(ina) << "four other seeds all played the same game";
}

TEST(Zaciatocnik, OpensNearTheMiddleAndHasNoMoveOnAFullBoard) {
    TZaciatocnik z(1);
    const TPozicia prazdna(30, 23);
    for (int32_t i = 0; i < 20; ++i) {
        const std::optional<POINT> t = z.NajdiTah(prazdna, true);
        ASSERT_TRUE(t.has_value());
        EXPECT_LE(std::abs(t->X - 15), 1);
        EXPECT_LE(std::abs(t->Y - 11), 1);
    }
    TPozicia plna(3, 3);
    for (int32_t x = 0; x < 3; ++x)
        for (int32_t y = 0; y < 3; ++y) plna.Poloz(x, y, TObsah::Zablokovane);
    EXPECT_FALSE(z.NajdiTah(plna, false).has_value());
}

} // namespace
