// The analysis' verdicts: every task of the tactics table with a known forced win is announced as
// won for the side to move, within its moves, and the analysis' moves make the five against every
// defence of the referee that does not lose at once (every block of every four, and the searching
// defender's choice where no four stands); the texts of the verdicts.

#include "Rozhodca.h"
#include "Taktika.h"
#include "ai/Rozbor.h"

#include <gtest/gtest.h>
#include <algorithm>

namespace {

constexpr size_t BAJTY = size_t{1} << 20;

TLimitHladania Uzly(uint64_t n) {
    TLimitHladania l;
    l.MaxUzlov = n;
    return l;
}

class Vyhry : public testing::TestWithParam<TUloha> {
  protected:
    // Plays the analysis' move for the attacker, then every defence, down to the five; false with
    // the reason when the attacker fails within Zostava of its moves.
    testing::AssertionResult Vyhra(TPozicia p, bool utocnik, int32_t zostava, int& vetiev) {
        if (zostava <= 0) return testing::AssertionFailure() << "no five in time";
        const TVysledokHladania v = analyza.NajdiTah(p, utocnik, Uzly(GetParam().Uzly));
        if (!v.Tah || p.Na(v.Tah->X, v.Tah->Y) != TObsah::Prazdne)
            return testing::AssertionFailure() << "no move on a free cell";
        const rozbor::TVerdikt d = rozbor::Posud(utocnik, v);
        // A four of the other side's is answered without a search, and carries no verdict.
        if (!v.Vynuteny && (d.Vitaz != utocnik || (d.Tahov != 0 && d.Tahov > zostava)))
            return testing::AssertionFailure() << "announced \"" << rozbor::Text(d) << "\" with " << zostava << " moves left";
        p.Poloz(v.Tah->X, v.Tah->Y, KamenStrany(utocnik));
        if (JePatka(p, v.Tah->X, v.Tah->Y)) return testing::AssertionSuccess();
        if (!Doplnenia(p, !utocnik).empty()) return testing::AssertionFailure() << "the defender can make five";
        std::vector<POINT> obrany = Doplnenia(p, utocnik);
        if (obrany.empty()) {
            const TVysledokHladania o = obranca.NajdiTah(p, !utocnik, Uzly(2'000));
            if (!o.Tah) return testing::AssertionFailure() << "the defender has no move";
            obrany.push_back(*o.Tah);
        } else if (obrany.size() > 1) {
            // Two fives to complete: whichever is blocked, the other is made next move.
            obrany.resize(1);
        }
        for (const POINT& b : obrany) {
            ++vetiev;
            TPozicia dalej = p;
            dalej.Poloz(b.X, b.Y, KamenStrany(!utocnik));
            if (JePatka(dalej, b.X, b.Y)) return testing::AssertionFailure() << "the defender made five";
            if (auto r = Vyhra(dalej, utocnik, zostava - 1, vetiev); !r) return r << " after " << b.X << ":" << b.Y;
        }
        return testing::AssertionSuccess();
    }
    TMajster analyza{BAJTY};
    TMajster obranca{BAJTY};
};

TEST_P(Vyhry, AKnownForcedWinIsAnnouncedAndItsMovesWinAgainstEveryDefence) {
    const TUloha& u = GetParam();
    const TPozicia p = PoziciaUlohy(u);
    const TVysledokHladania v = analyza.NajdiTah(p, u.NaTahu, Uzly(u.Uzly));
    rozbor::TVerdikt d = rozbor::Posud(u.NaTahu, v);
    ASSERT_EQ(d.Vitaz, std::optional<bool>(u.NaTahu)) << rozbor::Text(d);
    if (d.Tahov == 0) {
        // Proven without a count: the analysis counts it by playing it out.
        TMajster a(BAJTY), o(BAJTY);
        const std::optional<int32_t> tahov = rozbor::Dohraj(a, o, p, u.NaTahu, u.Uzly, 2 * u.Tahov);
        ASSERT_TRUE(tahov.has_value());
        d.Tahov = *tahov;
    }
    EXPECT_GE(d.Tahov, 1);
    // Counted against its own defender, a line may take a move longer than the table's, never many.
    EXPECT_LE(d.Tahov, u.Tahov + 1) << "the table knows a five by move " << u.Tahov;
    EXPECT_EQ(rozbor::Text(d).rfind(std::string(u.NaTahu ? "X" : "O") + " vyhrá najneskôr za ", 0), 0u)
        << rozbor::Text(d);
    // The line begins with the move shown.
    ASSERT_FALSE(v.Variant.empty());
    EXPECT_EQ(v.Variant.front(), *v.Tah);
    // Within the moves announced, against every defence of the referee.
    int vetiev = 0;
    EXPECT_TRUE(Vyhra(p, u.NaTahu, d.Tahov, vetiev));
    EXPECT_GE(vetiev, 1);
}

std::vector<TUloha> UlohySVyhrou() {
    std::vector<TUloha> v;
    for (const TUloha& u : Ulohy())
        if (u.Druh != TDruhUlohy::Obrana) v.push_back(u);
    return v;
}

INSTANTIATE_TEST_SUITE_P(Ulohy, Vyhry, testing::ValuesIn(UlohySVyhrou()),
                         [](const testing::TestParamInfo<TUloha>& i) { return std::string(i.param.Nazov); });

// A defence's position: no win is announced for the side that defends.
TEST(Rozbor, ADefenceIsNoWinOfTheDefender) {
    for (const TUloha& u : Ulohy()) {
        if (u.Druh != TDruhUlohy::Obrana) continue;
        TMajster m(BAJTY);
        const rozbor::TVerdikt d = rozbor::Posud(u.NaTahu, m.NajdiTah(PoziciaUlohy(u), u.NaTahu, Uzly(u.Uzly)));
        EXPECT_NE(d.Vitaz, std::optional<bool>(u.NaTahu)) << u.Nazov << ": " << rozbor::Text(d);
    }
}

TEST(Rozbor, VerdictsInWords) {
    struct TPripad {
        bool Strana;
        int32_t Hodnota;
        const char* Text;
    };
    const TPripad pripady[] = {
        {true, TMajster::VYHRA - 1, "X vyhrá najneskôr za 1 ťah"},
        {false, TMajster::VYHRA - 3, "O vyhrá najneskôr za 2 ťahy"},
        {true, TMajster::VYHRA - 13, "X vyhrá najneskôr za 7 ťahov"},
        {true, -(TMajster::VYHRA - 2), "O vyhrá najneskôr za 1 ťah"},
        {false, -(TMajster::VYHRA - 8), "X vyhrá najneskôr za 4 ťahy"},
        {true, 480, "Lepšie stojí X (+4,8)"},
        {false, 480, "Lepšie stojí O (+4,8)"},
        {false, -1234, "Lepšie stojí X (+12,3)"},
        {true, 30, "Vyrovnaná pozícia"},
        {false, TMajster::ISTA_VYHRA + 1, "O má vynútenú výhru"},
    };
    for (const TPripad& p : pripady) {
        TVysledokHladania v;
        v.Hodnota = p.Hodnota;
        EXPECT_EQ(rozbor::Text(rozbor::Posud(p.Strana, v)), p.Text) << p.Hodnota;
    }
}

} // namespace

// The line shown stops before the first move its side may not play under the rule: renju's double
// three for X in the line's third move, a cell taken twice; freestyle and O keep it whole.
TEST(Rozbor, TheLineShownStopsBeforeAMoveTheRuleForbids) {
    TPozicia p(15, 15);
    for (const POINT& b : {POINT{3, 4}, POINT{4, 4}, POINT{5, 2}, POINT{5, 3}}) p.Poloz(b.X, b.Y, TObsah::Krizik);
    for (const POINT& b : {POINT{14, 0}, POINT{14, 14}, POINT{0, 14}}) p.Poloz(b.X, b.Y, TObsah::Kruzok);
    const std::vector<POINT> xZacina{{10, 10}, {11, 11}, {5, 4}, {12, 12}};
    using pravidla::TPravidlo;
    EXPECT_EQ(rozbor::HratelnaCast(p, true, xZacina, TPravidlo::Renju), (std::vector<POINT>{{10, 10}, {11, 11}}));
    EXPECT_EQ(rozbor::HratelnaCast(p, true, xZacina, TPravidlo::Standard), xZacina);
    EXPECT_EQ(rozbor::HratelnaCast(p, true, xZacina, TPravidlo::Volne), xZacina);
    // O may play the cell; then X's line goes on.
    const std::vector<POINT> oZacina{{5, 4}, {10, 10}, {11, 11}};
    EXPECT_EQ(rozbor::HratelnaCast(p, false, oZacina, TPravidlo::Renju), oZacina);
    EXPECT_EQ(rozbor::HratelnaCast(p, true, {{1, 1}, {1, 1}}, TPravidlo::Volne), (std::vector<POINT>{{1, 1}}));
}
