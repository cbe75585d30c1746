// The referee of the board: moves, five detection on the four axes, blocking, turn and range errors.

#include "core/HraUnit.h"
#include "render/TPlatno.h"

#include <gtest/gtest.h>
#include <initializer_list>

namespace {

class HraTest : public ::testing::Test {
  protected:
    void SetUp() override {
        hra.NastavPozadie(0);      // plain grid: no pictures needed
        hra.NastavAnimacie(false); // the painter would wait between animation steps
        hra.VykresliPozadie(30, 23, 24);
    }
    // Places stones of one side without letting the turn alternate.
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
    THra::TPolicko Policko(int x, int y) const { return hra.Mriezka[x][y]; }

    TPlatno platno{720, 552};
    THra hra{&platno};
};

struct Patka {
    const char* nazov;
    std::vector<POINT> ostatne;
    POINT piaty;
    POINT koniec1, koniec2;
};

class PatkaNaOsi : public HraTest, public ::testing::WithParamInterface<Patka> {};

TEST_P(PatkaNaOsi, FindsTheFiveWithTheNearerEndFirst) {
    const Patka& p = GetParam();
    hra.ModHry = true; // a probing JePatka must not block the cells
    for (const POINT& b : p.ostatne) ASSERT_EQ(Tah(true, b), 1);
    hra.NaTahu = true;
    const BODY najdene = [&] {
        hra.Mriezka[p.piaty.X][p.piaty.Y] = 1;
        BODY b = hra.JePatka(p.piaty.X, p.piaty.Y);
        hra.Mriezka[p.piaty.X][p.piaty.Y].reset();
        return b;
    }();
    EXPECT_EQ(najdene[1], p.koniec1);
    EXPECT_EQ(najdene[2], p.koniec2);
    EXPECT_EQ(Tah(true, p.piaty), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Osi, PatkaNaOsi,
    ::testing::Values(
        // Vertical: placed at the top end, the bottom end and the middle (the lower end comes first).
        Patka{"vertikalne_hore", {{5, 4}, {5, 5}, {5, 6}, {5, 7}}, {5, 3}, {5, 3}, {5, 7}},
        Patka{"vertikalne_dole", {{5, 3}, {5, 4}, {5, 5}, {5, 6}}, {5, 7}, {5, 7}, {5, 3}},
        Patka{"vertikalne_stred", {{5, 3}, {5, 4}, {5, 6}, {5, 7}}, {5, 5}, {5, 7}, {5, 3}},
        Patka{"vodorovne_stred", {{3, 9}, {4, 9}, {6, 9}, {7, 9}}, {5, 9}, {7, 9}, {3, 9}},
        Patka{"vodorovne_vlavo", {{1, 9}, {2, 9}, {3, 9}, {4, 9}}, {0, 9}, {0, 9}, {4, 9}},
        Patka{"diagonala_zhora", {{11, 11}, {12, 12}, {13, 13}, {14, 14}}, {10, 10}, {10, 10}, {14, 14}},
        Patka{"diagonala_stred", {{8, 8}, {9, 9}, {11, 11}, {12, 12}}, {10, 10}, {8, 8}, {12, 12}},
        Patka{"antidiagonala_stred", {{8, 12}, {9, 11}, {11, 9}, {12, 8}}, {10, 10}, {12, 8}, {8, 12}},
        // At the board's edges: the walk stops at the last row and column without reading past them.
        Patka{"roh_dole_vpravo", {{29, 18}, {29, 19}, {29, 20}, {29, 21}}, {29, 22}, {29, 22}, {29, 18}},
        Patka{"roh_antidiagonala", {{1, 21}, {2, 20}, {3, 19}, {4, 18}}, {0, 22}, {0, 22}, {4, 18}}),
    [](const auto& info) { return std::string(info.param.nazov); });

TEST_F(HraTest, SevenInARowReportsRowsTwoToSix) {
    Poloz(true, {{4, 0}, {4, 1}, {4, 2}, {4, 4}, {4, 5}, {4, 6}});
    hra.ModHry = true;
    hra.NaTahu = true;
    hra.Mriezka[4][3] = 1;
    const BODY b = hra.JePatka(4, 3);
    EXPECT_EQ(b[1], (POINT{4, 2}));
    EXPECT_EQ(b[2], (POINT{4, 6}));
}

TEST_F(HraTest, OpponentStoneStopsTheCount) {
    Poloz(false, {{10, 5}});
    Poloz(true, {{6, 5}, {7, 5}, {8, 5}});
    EXPECT_EQ(Tah(true, {9, 5}), 1); // X X X X O
    EXPECT_EQ(Tah(true, {11, 5}), 1);
}

TEST_F(HraTest, OnlyTheFirstAxisIsReportedAndBlockedWhenTwoCompleteAtOnce) {
    // Vertical and horizontal through (10, 10) both complete with the last stone.
    Poloz(true, {{10, 6}, {10, 7}, {10, 8}, {10, 9}, {6, 10}, {7, 10}, {8, 10}, {9, 10}});
    hra.ModHry = false;
    EXPECT_EQ(Tah(true, {10, 10}), 2);
    for (int y = 6; y <= 10; ++y) EXPECT_EQ(Policko(10, y), THra::ZABLOKOVANE) << y;
    for (int x = 6; x <= 9; ++x) EXPECT_EQ(Policko(x, 10), 1) << x;
}

TEST_F(HraTest, BlockedCellsNeitherCountNorLetTheWalkPass) {
    hra.SpustiHru(false);
    Poloz(true, {{3, 3}, {4, 3}, {5, 3}, {6, 3}});
    EXPECT_EQ(Tah(true, {7, 3}), 2);
    EXPECT_TRUE(hra.HraSa);
    for (int x = 3; x <= 7; ++x) EXPECT_EQ(Policko(x, 3), THra::ZABLOKOVANE);
    EXPECT_EQ(Tah(false, {5, 3}), 0) << "a blocked cell is occupied";
    // Four fresh stones beside the blocked five make no five; the fifth fresh one does.
    Poloz(true, {{8, 3}, {9, 3}, {10, 3}});
    EXPECT_EQ(Tah(true, {11, 3}), 1);
    EXPECT_EQ(Tah(true, {12, 3}), 2);
}

TEST_F(HraTest, SideToMoveAfterAFiveInBothModes) {
    for (bool modHry : {true, false}) {
        hra.VykresliPozadie(30, 23, 24);
        hra.SpustiHru(modHry);
        Poloz(false, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
        hra.NaTahu = false;
        EXPECT_EQ(hra.UrobTah(4, 0), 2);
        EXPECT_TRUE(hra.NaTahu) << "X moves after O completed a five";
        EXPECT_EQ(hra.HraSa, !modHry);
        EXPECT_EQ(hra.ModHry, modHry);
    }
}

TEST_F(HraTest, RefusedMoveChangesNothing) {
    EXPECT_EQ(hra.UrobTah(2, 2), 1);
    EXPECT_FALSE(hra.NaTahu);
    EXPECT_EQ(hra.UrobTah(2, 2), 0);
    EXPECT_FALSE(hra.NaTahu) << "the side to move stays after a refused move";
    EXPECT_EQ(Policko(2, 2), 1);
}

TEST_F(HraTest, EmptyIsDistinctFromO) {
    hra.NaTahu = false;
    EXPECT_EQ(hra.UrobTah(0, 0), 1);
    EXPECT_EQ(Policko(0, 0), 0);
    EXPECT_FALSE(Policko(0, 1).has_value());
}

TEST_F(HraTest, GameFlowAndErasing) {
    hra.SpustiHru(true);
    EXPECT_TRUE(hra.HraSa);
    EXPECT_TRUE(hra.ModHry);
    hra.UrobTah(1, 1);
    hra.VygumujPlochu();
    EXPECT_FALSE(Policko(1, 1).has_value());
    EXPECT_EQ(hra.PocetStlpcov(), 30);
    EXPECT_EQ(hra.PocetRiadkov(), 23);
    hra.SkonciHru();
    EXPECT_FALSE(hra.HraSa);
    EXPECT_FALSE(hra.ModHry);
    EXPECT_TRUE(hra.NaTahu);
}

TEST_F(HraTest, CoordinatesOutsideTheGridAreRangeErrors) {
    const POINT zle[] = {{-1, 0}, {0, -1}, {30, 0}, {0, 23}, {256, 0}, {0, 300}};
    for (const POINT& b : zle) {
        EXPECT_THROW(hra.UrobTah(b.X, b.Y), std::out_of_range) << b.X << ":" << b.Y;
        EXPECT_THROW(hra.JePatka(b.X, b.Y), std::out_of_range) << b.X << ":" << b.Y;
    }
    EXPECT_THROW(hra.VykresliPozadie(30, 23, 256), std::out_of_range);
    EXPECT_THROW(hra.VykresliPozadie(-1, 23, 24), std::out_of_range);
}

TEST_F(HraTest, CreateSetsNamesSymbolsAndPainterDefaults) {
    TPlatno p(10, 10);
    THra nova(&p);
    EXPECT_EQ(nova.VratHraca(true), "krížik");
    EXPECT_EQ(nova.VratHraca(false), "krúžok");
    EXPECT_EQ(nova.VratSymbol(true), 'X');
    EXPECT_EQ(nova.VratSymbol(false), 'O');
    EXPECT_EQ(nova.VratFarbu(true), 0xFF0000u);
    EXPECT_EQ(nova.VratFarbu(false), 0x0000FFu);
    EXPECT_EQ(nova.VratFarbaPresk(), 0x00FFFFu);
    EXPECT_EQ(nova.VratPozadie(), 3);
    EXPECT_TRUE(nova.NaTahu);
    EXPECT_FALSE(nova.HraSa);
    EXPECT_FALSE(nova.ModHry);
    EXPECT_TRUE(nova.VratKrivost() && nova.VratAnimacie() && nova.VratFarebnost());
    EXPECT_EQ(nova.PocetStlpcov(), 0);
}

} // namespace
