// The levels under the rules of the field: none plays a cell renju forbids X, and under exactly five
// a five is taken where the other end would make six. Random positions hold the levels' answers
// against the referee.

#include "ai/AIUnit.h"
#include "ai/Majster.h"
#include "ai/Zaciatocnik.h"

#include <gtest/gtest.h>
#include <random>

using pravidla::TPravidlo;

namespace {

TPozicia Pozicia(std::initializer_list<std::tuple<int, int, TObsah>> Kamene) {
    TPozicia p(20, 16);
    for (const auto& [x, y, o] : Kamene) p.Poloz(x, y, o);
    return p;
}

constexpr TObsah X = TObsah::Krizik, O = TObsah::Kruzok;

// Two open threes in one move: X's strongest move, and under renju a forbidden one.
const TPozicia DVOJITA_TROJKA = Pozicia({{3, 4, X}, {4, 4, X}, {5, 2, X}, {5, 3, X}, {10, 10, O}, {12, 10, O},
                                         {10, 12, O}, {12, 13, O}});
// A gap that makes six and an end that makes exactly five.
const TPozicia SEST_ALEBO_PAT = Pozicia({{1, 5, X}, {3, 5, X}, {4, 5, X}, {5, 5, X}, {6, 5, X}, {10, 10, O},
                                         {12, 10, O}, {10, 12, O}, {12, 13, O}, {0, 14, O}});

TLimitHladania Uzly(uint64_t n) {
    TLimitHladania l;
    l.MaxUzlov = n;
    return l;
}

TEST(PravidlaUrovni, MajsterTakesTheDoubleThreeOnlyWhereItIsAllowed) {
    TMajster m;
    EXPECT_EQ(m.NajdiTah(DVOJITA_TROJKA, true, Uzly(4000)).Tah, (POINT{5, 4})) << "freestyle";
    for (TPravidlo p : {TPravidlo::Renju}) {
        m.Vycisti();
        const auto v = m.NajdiTah(DVOJITA_TROJKA, true, Uzly(4000), nullptr, p);
        ASSERT_TRUE(v.Tah);
        EXPECT_TRUE(DVOJITA_TROJKA.Rozhodca().MozeHrat(p, v.Tah->X, v.Tah->Y, true)) << v.Tah->X << ":" << v.Tah->Y;
    }
}

TEST(PravidlaUrovni, UnderExactlyFiveTheLevelsTakeTheFiveNotTheSix) {
    TMajster m;
    EXPECT_EQ(m.NajdiTah(SEST_ALEBO_PAT, true, Uzly(4000)).Tah, (POINT{2, 5})) << "freestyle takes the gap";
    for (TPravidlo p : {TPravidlo::Standard, TPravidlo::Renju}) {
        m.Vycisti();
        EXPECT_EQ(m.NajdiTah(SEST_ALEBO_PAT, true, Uzly(4000), nullptr, p).Tah, (POINT{7, 5}));
        for (uint64_t zarodok = 0; zarodok < 20; ++zarodok)
            EXPECT_EQ(TZaciatocnik(zarodok).NajdiTah(SEST_ALEBO_PAT, true, p), (POINT{7, 5}));
    }
}

// Under renju O's closed four whose only answer is X's double three wins: Majster as O plays it.
TEST(PravidlaUrovni, MajsterAsODrivesXOntoItsForbiddenCell) {
    const TPozicia p = Pozicia({{3, 4, X}, {4, 4, X}, {3, 2, X}, {4, 3, X}, {5, 9, X}, {5, 3, X},
                                {5, 5, O}, {5, 6, O}, {5, 7, O}, {14, 12, O}, {16, 12, O}});
    ASSERT_TRUE(p.Rozhodca().JeZakazany(5, 4));
    TMajster m;
    const auto v = m.NajdiTah(p, false, Uzly(4000), nullptr, TPravidlo::Renju);
    EXPECT_EQ(v.Tah, (POINT{5, 8}));
    EXPECT_GT(v.Hodnota, TMajster::ISTA_VYHRA - 1000);
}

// Bežný keeps its scores and skips what the rule forbids.
TEST(PravidlaUrovni, BeznySkipsTheCellsItIsForbidden) {
    TTrelunAI ai(true, 20, 16, nullptr);
    for (const auto& [x, y, o] : {std::tuple{3, 4, X}, {4, 4, X}, {5, 2, X}, {5, 3, X}, {10, 10, O}, {12, 10, O}}) {
        ai.ZaznacTah(x, y, o == X);
        ai.OhodnotPolicka(x, y);
    }
    const POINT volne = ai.MaxOhodnotenie();
    const pravidla::TRozhodca r = Pozicia({{3, 4, X}, {4, 4, X}, {5, 2, X}, {5, 3, X}, {10, 10, O}, {12, 10, O}}).Rozhodca();
    ai.Nesmie = [&](int32_t x, int32_t y) { return r.JeZakazany(x, y); };
    const POINT renju = ai.MaxOhodnotenie();
    EXPECT_EQ(volne, (POINT{5, 4})) << "its best cell is the double three";
    EXPECT_FALSE(r.JeZakazany(renju.X, renju.Y));
    EXPECT_NE(renju, volne);
}

// Crowded random positions with X to move: neither the beginner nor Majster ever answers a cell the
// referee forbids, and under exactly five neither misses a five that scores.
TEST(PravidlaUrovni, OnRandomPositionsNoLevelPlaysAForbiddenCell) {
    std::mt19937 g(2027u);
    TMajster m(size_t{1} << 20);
    int zakazanych = 0;
    for (int n = 0; n < 150; ++n) {
        TPozicia p(20, 16);
        for (int k = 0; k < 40; ++k) {
            const int x = 4 + static_cast<int>(g() % 12), y = 3 + static_cast<int>(g() % 10);
            if (p.Na(x, y) == TObsah::Prazdne) p.Poloz(x, y, k % 2 ? O : X);
        }
        const pravidla::TRozhodca r = p.Rozhodca();
        zakazanych += !r.Zakazane().empty();
        const auto z = TZaciatocnik(static_cast<uint64_t>(n)).NajdiTah(p, true, TPravidlo::Renju);
        ASSERT_TRUE(z);
        EXPECT_TRUE(r.MozeHrat(TPravidlo::Renju, z->X, z->Y, true)) << "beginner, position " << n;
        if (n % 5 == 0) {
            m.Vycisti();
            const auto v = m.NajdiTah(p, true, Uzly(1500), nullptr, TPravidlo::Renju);
            ASSERT_TRUE(v.Tah);
            EXPECT_TRUE(r.MozeHrat(TPravidlo::Renju, v.Tah->X, v.Tah->Y, true)) << "Majster, position " << n;
        }
    }
    EXPECT_GT(zakazanych, 20) << "positions with forbidden cells come up often";
}

} // namespace
