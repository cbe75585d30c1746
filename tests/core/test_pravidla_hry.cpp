// The board under the rules of the field: which line scores, in both ways of going on after a five,
// and renju's forbidden cells as the board reports them.

#include "core/HraUnit.h"
#include "render/TPlatno.h"

#include <gtest/gtest.h>
#include <initializer_list>

using pravidla::TPravidlo;

namespace {

class PravidlaHry : public ::testing::Test {
  protected:
    void SetUp() override {
        hra.NastavPozadie(0);
        hra.NastavAnimacie(false);
        hra.VykresliPozadie(30, 23, 24);
    }
    void Poloz(bool strana, std::initializer_list<POINT> body) {
        for (const POINT& b : body) {
            hra.NaTahu = strana;
            ASSERT_EQ(hra.UrobTah(b.X, b.Y), 1) << b.X << ":" << b.Y;
        }
    }
    uint8_t Tah(bool strana, POINT b) {
        hra.NaTahu = strana;
        return hra.UrobTah(b.X, b.Y);
    }
    int Zablokovanych() const {
        int n = 0;
        for (const auto& s : hra.Mriezka)
            for (const auto& c : s) n += c == THra::ZABLOKOVANE;
        return n;
    }

    TPlatno platno{720, 552};
    THra hra{&platno};
};

struct TDlhyRad {
    TPravidlo Pravidlo;
    bool Strana;
    bool ModHry;
    bool Boduje;
};

class DlhyRad : public PravidlaHry, public ::testing::WithParamInterface<TDlhyRad> {};

// Six in a row made by the stone in the middle of it, on a row and on a diagonal.
TEST_P(DlhyRad, ASixScoresOnlyWhereTheRuleAllowsIt) {
    const TDlhyRad& t = GetParam();
    hra.Pravidlo = t.Pravidlo;
    hra.SpustiHru(t.ModHry);
    Poloz(t.Strana, {{3, 5}, {4, 5}, {5, 5}, {7, 5}, {8, 5}});
    EXPECT_EQ(Tah(t.Strana, {6, 5}), t.Boduje ? 2 : 1);
    EXPECT_EQ(hra.HraSa, !(t.Boduje && t.ModHry));
    EXPECT_EQ(Zablokovanych(), t.Boduje && !t.ModHry ? 5 : 0);
    EXPECT_EQ(hra.PoslednaPatka, t.Boduje ? hra.Tahy.size() : 0u) << "a six that does not score can be taken back";
}

INSTANTIATE_TEST_SUITE_P(Pravidla, DlhyRad,
                         ::testing::Values(TDlhyRad{TPravidlo::Volne, true, true, true},
                                           TDlhyRad{TPravidlo::Volne, false, false, true},
                                           TDlhyRad{TPravidlo::Standard, true, true, false},
                                           TDlhyRad{TPravidlo::Standard, true, false, false},
                                           TDlhyRad{TPravidlo::Standard, false, true, false},
                                           TDlhyRad{TPravidlo::Standard, false, false, false},
                                           TDlhyRad{TPravidlo::Renju, true, true, false},
                                           TDlhyRad{TPravidlo::Renju, true, false, false},
                                           TDlhyRad{TPravidlo::Renju, false, true, true},
                                           TDlhyRad{TPravidlo::Renju, false, false, true}));

TEST_F(PravidlaHry, UnderStandardAFiveOnAnotherAxisScoresBesideASix) {
    hra.Pravidlo = TPravidlo::Standard;
    hra.SpustiHru(false);
    // The row through (6, 5) would be six; the column through it is exactly five.
    Poloz(true, {{3, 5}, {4, 5}, {5, 5}, {7, 5}, {8, 5}, {6, 6}, {6, 7}, {6, 8}, {6, 9}});
    EXPECT_EQ(Tah(true, {6, 5}), 2);
    for (int y = 5; y <= 9; ++y) EXPECT_EQ(hra.Mriezka[6][static_cast<size_t>(y)], THra::ZABLOKOVANE);
    EXPECT_EQ(Zablokovanych(), 5) << "the row's stones stay X's";
}

TEST_F(PravidlaHry, UnderStandardExactlyFiveNextToABlockedFiveScores) {
    hra.Pravidlo = TPravidlo::Standard;
    hra.SpustiHru(false);
    Poloz(true, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    ASSERT_EQ(Tah(true, {4, 0}), 2);
    // The blocked five stops the next line: five fresh stones beside it are exactly five.
    Poloz(true, {{5, 0}, {6, 0}, {7, 0}, {8, 0}});
    EXPECT_EQ(Tah(true, {9, 0}), 2);
}

TEST_F(PravidlaHry, RenjuForbidsXItsCellsOnlyWhileXIsToMove) {
    hra.Pravidlo = TPravidlo::Renju;
    hra.SpustiHru(true);
    // Two open threes meet in (5, 4).
    Poloz(true, {{3, 4}, {4, 4}, {5, 2}, {5, 3}});
    hra.NaTahu = true;
    EXPECT_TRUE(hra.JeZakazany(5, 4));
    EXPECT_FALSE(hra.JeZakazany(6, 4));
    EXPECT_FALSE(hra.JeZakazany(3, 4)) << "a stone's cell is no forbidden cell";
    const std::vector<POINT> zakazane = hra.ZakazanePolicka();
    ASSERT_EQ(zakazane.size(), 1u);
    EXPECT_EQ(zakazane[0], (POINT{5, 4}));
    hra.NaTahu = false;
    EXPECT_FALSE(hra.JeZakazany(5, 4));
    EXPECT_TRUE(hra.ZakazanePolicka().empty());
    hra.NaTahu = true;
    hra.Pravidlo = TPravidlo::Standard;
    EXPECT_FALSE(hra.JeZakazany(5, 4));
    EXPECT_TRUE(hra.ZakazanePolicka().empty());
    EXPECT_THROW(hra.JeZakazany(30, 0), std::out_of_range);
}

} // namespace
