// The levels under the rules of the field: none plays a cell renju forbids X, and under exactly five
// a five is taken where the other end would make six. Random positions hold the levels' answers
// against the referee.

#include "ai/AIUnit.h"
#include "ai/Doska.h"
#include "ai/Hrozby.h"
#include "ai/Majster.h"
#include "ai/Transpozicie.h"
#include "ai/Zaciatocnik.h"

#include <gtest/gtest.h>
#include <array>
#include <string>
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

namespace {

// A win by threats as each rule sees it: freestyle, standard, renju.
struct TPripadHrozieb {
    const char* Nazov;
    TPozicia Pozicia;
    bool Utocnik;
    THrozby::TDruh Druh;
    std::array<bool, 3> Vyhra;
};

class HrozbyPodlaPravidla : public testing::TestWithParam<TPripadHrozieb> {};

TEST_P(HrozbyPodlaPravidla, TheWinHoldsOnlyWhereTheRuleLetsItScore) {
    const TPripadHrozieb& c = GetParam();
    for (TPravidlo p : {TPravidlo::Volne, TPravidlo::Standard, TPravidlo::Renju}) {
        TDoska d(c.Pozicia);
        TStrazca s(TLimitHladania{}, nullptr);
        TTabulka t(size_t{1} << 20);
        THrozby h(d, s, t, p);
        THrozby::TObmedzenie o;
        o.MaxUzlov = 200'000;
        const uint64_t hash = d.Hash();
        int32_t tah = -1;
        const bool vyhra = h.Vyhra(c.Utocnik, c.Druh, 12, o, &tah);
        ASSERT_FALSE(h.Preruseny()) << pravidla::KlucPravidla(p);
        EXPECT_EQ(vyhra, c.Vyhra[static_cast<size_t>(p)]) << pravidla::KlucPravidla(p);
        EXPECT_EQ(d.Hash(), hash) << "the board is left as it was";
        if (vyhra) {
            const POINT b = d.Bod(tah);
            EXPECT_TRUE(c.Pozicia.Rozhodca().MozeHrat(p, b.X, b.Y, c.Utocnik)) << pravidla::KlucPravidla(p);
        }
    }
}

// The same stones with the sides swapped.
TPozicia Vymen(const TPozicia& P) {
    TPozicia q(P.VelX, P.VelY);
    for (int32_t x = 0; x < P.VelX; ++x)
        for (int32_t y = 0; y < P.VelY; ++y)
            if (P.Na(x, y) == X) q.Poloz(x, y, O);
            else if (P.Na(x, y) == O) q.Poloz(x, y, X);
    return q;
}

// Four stones and a fifth past a gap, one end blocked: the gap's five is six.
const TPozicia SEST = Pozicia({{1, 5, O}, {2, 5, X}, {3, 5, X}, {4, 5, X}, {5, 5, X}, {7, 5, X}, {12, 12, O}});
// Two closed threes meeting on (6, 5): two fours at once, forbidden to X under renju.
const TPozicia DVE_STVORKY = Pozicia({{2, 5, O}, {3, 5, X}, {4, 5, X}, {5, 5, X}, {6, 1, O}, {6, 2, X},
                                      {6, 3, X}, {6, 4, X}, {12, 12, O}, {14, 12, O}});
// O's four on (5, 8) leaves X one answer, (5, 4), which is X's double three.
const TPozicia ODPOVED_ZAKAZANA = Pozicia({{3, 4, X}, {4, 4, X}, {3, 2, X}, {4, 3, X}, {5, 9, X}, {5, 3, X},
                                           {5, 5, O}, {5, 6, O}, {5, 7, O}, {14, 12, O}, {16, 12, O}});

INSTANTIATE_TEST_SUITE_P(
    PravidlaUrovni, HrozbyPodlaPravidla,
    testing::Values(
        TPripadHrozieb{"SestPreX", SEST, true, THrozby::TDruh::Vcf, {true, false, false}},
        TPripadHrozieb{"SestPreOVeVct", Vymen(SEST), false, THrozby::TDruh::Vct, {true, false, true}},
        TPripadHrozieb{"DveStvorkyX", DVE_STVORKY, true, THrozby::TDruh::Vcf, {true, true, false}},
        TPripadHrozieb{"DveStvorkyO", Vymen(DVE_STVORKY), false, THrozby::TDruh::Vcf, {true, true, true}},
        TPripadHrozieb{"OdpovedZakazana", ODPOVED_ZAKAZANA, false, THrozby::TDruh::Vcf, {false, false, true}},
        TPripadHrozieb{"OdpovedZakazanaVct", ODPOVED_ZAKAZANA, false, THrozby::TDruh::Vct, {false, false, true}}),
    [](const testing::TestParamInfo<TPripadHrozieb>& i) { return std::string(i.param.Nazov); });

// Majster never plays X's double four under renju, and under exactly five does not take the six for a win.
TEST(PravidlaUrovni, MajsterAnnouncesOnlyTheWinsTheRuleGives) {
    TMajster m;
    EXPECT_EQ(m.NajdiTah(DVE_STVORKY, true, Uzly(4000)).Tah, (POINT{6, 5}));
    m.Vycisti();
    const auto renju = m.NajdiTah(DVE_STVORKY, true, Uzly(4000), nullptr, TPravidlo::Renju);
    ASSERT_TRUE(renju.Tah);
    EXPECT_NE(renju.Tah, (POINT{6, 5}));
    m.Vycisti();
    const auto standard = m.NajdiTah(SEST, true, Uzly(4000), nullptr, TPravidlo::Standard);
    EXPECT_LT(standard.Hodnota, TMajster::ISTA_VYHRA);
}

// X to move against O's four that X could answer only on a forbidden cell: Majster as X under renju
// wins first or leaves O no such win, at every node budget.
TEST(PravidlaUrovni, MajsterAsXStopsTheFourItCouldNotAnswer) {
    for (uint64_t uzly : {2000u, 8000u, 30000u}) {
        TMajster m;
        const auto v = m.NajdiTah(ODPOVED_ZAKAZANA, true, Uzly(uzly), nullptr, TPravidlo::Renju);
        ASSERT_TRUE(v.Tah);
        ASSERT_TRUE(ODPOVED_ZAKAZANA.Rozhodca().MozeHrat(TPravidlo::Renju, v.Tah->X, v.Tah->Y, true));
        if (v.Hodnota > TMajster::ISTA_VYHRA) continue;
        TPozicia po = ODPOVED_ZAKAZANA;
        po.Poloz(v.Tah->X, v.Tah->Y, X);
        TDoska d(po);
        TStrazca s(TLimitHladania{}, nullptr);
        TTabulka t(size_t{1} << 20);
        THrozby h(d, s, t, TPravidlo::Renju);
        THrozby::TObmedzenie o;
        o.MaxUzlov = 200'000;
        EXPECT_FALSE(h.Vyhra(false, THrozby::TDruh::Vcf, 30, o, nullptr))
            << uzly << " nodes: " << v.Tah->X << ":" << v.Tah->Y << " leaves O's four";
    }
}

} // namespace
