// Taking back moves: the cell, the side to move and the board's pixels come back exactly, however the
// symbols around it were drawn since, and nothing goes back behind the board's last five.

#include "base/Nahoda.h"
#include "core/HraUnit.h"
#include "render/TPlatno.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Everything a take-back must restore.
struct TStav {
    QImage Obraz;
    std::vector<std::vector<THra::TPolicko>> Mriezka;
    bool NaTahu;
    size_t Tahov;
    bool operator==(const TStav&) const = default;
};

class VratenieTest : public ::testing::TestWithParam<uint8_t> {
  protected:
    void SetUp() override {
        nahoda::Nasej(1234);
        hra.NastavPozadie(GetParam());
        hra.NastavAnimacie(false);
        hra.NastavKrivost(true); // a redraw would not come out the same
        hra.VykresliPozadie(30, 23, 24);
        hra.SpustiHru(false);
    }
    TStav Stav() const { return {platno.Obraz.copy(), hra.Mriezka, hra.NaTahu, hra.Tahy.size()}; }

    TPlatno platno{720, 554};
    THra hra{&platno};
};

TEST_P(VratenieTest, EveryMoveTakenBackLeavesTheBoardAsItWasBeforeIt) {
    // Neighbours on all sides, so that each symbol is drawn over the margin the others kept.
    const POINT tahy[] = {{10, 10}, {11, 10}, {10, 11}, {11, 11}, {9, 9},  {12, 12},
                          {10, 9},  {9, 10},  {0, 0},   {29, 22}, {11, 9}, {9, 11}};
    std::vector<TStav> predTahom;
    for (const POINT& t : tahy) {
        predTahom.push_back(Stav());
        ASSERT_EQ(hra.UrobTah(t.X, t.Y), 1);
    }
    while (!predTahom.empty()) {
        ASSERT_TRUE(hra.MozeVratit());
        ASSERT_TRUE(hra.VratTah());
        EXPECT_TRUE(Stav() == predTahom.back()) << "after taking back move " << predTahom.size();
        predTahom.pop_back();
    }
    EXPECT_FALSE(hra.MozeVratit());
    EXPECT_FALSE(hra.VratTah());
    EXPECT_TRUE(hra.NaTahu);
}

INSTANTIATE_TEST_SUITE_P(Pozadia, VratenieTest, ::testing::Values(0, 3, 8),
                         [](const auto& info) { return "pozadie" + std::to_string(info.param); });

class VratenieHraTest : public ::testing::Test {
  protected:
    void SetUp() override {
        hra.NastavPozadie(0);
        hra.NastavAnimacie(false);
        hra.VykresliPozadie(30, 23, 24);
    }
    // X on row 0 from column 0 and O on row 1, alternating, until X completes its five.
    void PatkaX() {
        for (int x = 0; x < 4; ++x) {
            ASSERT_EQ(hra.UrobTah(x, 0), 1);
            ASSERT_EQ(hra.UrobTah(x, 1), 1);
        }
        ASSERT_EQ(hra.UrobTah(4, 0), 2);
    }
    TPlatno platno{720, 554};
    THra hra{&platno};
};

TEST_F(VratenieHraTest, SameBoardModeNeverGoesBackBehindTheLastFive) {
    hra.SpustiHru(false);
    PatkaX();
    EXPECT_FALSE(hra.MozeVratit()) << "the five's point is scored";
    EXPECT_FALSE(hra.VratTah());
    EXPECT_EQ(hra.Mriezka[4][0], THra::ZABLOKOVANE);
    EXPECT_FALSE(hra.NaTahu);

    ASSERT_EQ(hra.UrobTah(10, 10), 1);
    const QImage predTym = platno.Obraz.copy();
    ASSERT_EQ(hra.UrobTah(12, 12), 1);
    EXPECT_TRUE(hra.VratTah());
    EXPECT_EQ(platno.Obraz, predTym);
    EXPECT_TRUE(hra.VratTah());
    EXPECT_FALSE(hra.VratTah()) << "back at the five";
    EXPECT_FALSE(hra.NaTahu);
    for (int x = 0; x <= 4; ++x) EXPECT_EQ(hra.Mriezka[x][0], THra::ZABLOKOVANE) << x;

    // The record keeps the side of every stone, blocked ones too.
    ASSERT_EQ(hra.Tahy.size(), 9u);
    for (size_t i = 0; i < hra.Tahy.size(); ++i) EXPECT_EQ(hra.Tahy[i].Strana, i % 2 == 0) << i;
}

TEST_F(VratenieHraTest, FinishedBoardAndErasedBoardHaveNothingToTakeBack) {
    hra.SpustiHru(true);
    PatkaX();
    EXPECT_FALSE(hra.HraSa);
    EXPECT_FALSE(hra.VratTah());

    hra.SpustiHru(true);
    hra.VykresliPozadie(30, 23, 24);
    EXPECT_TRUE(hra.Tahy.empty());
    EXPECT_FALSE(hra.VratTah());
    ASSERT_EQ(hra.UrobTah(3, 3), 1);
    ASSERT_EQ(hra.UrobTah(3, 3), 0) << "a refused move is not recorded";
    EXPECT_EQ(hra.Tahy.size(), 1u);
    hra.VygumujPlochu();
    EXPECT_TRUE(hra.Tahy.empty());
    EXPECT_FALSE(hra.VratTah());
}

TEST_F(VratenieHraTest, NoGameNoTakeBack) {
    ASSERT_EQ(hra.UrobTah(3, 3), 1);
    EXPECT_FALSE(hra.HraSa);
    EXPECT_FALSE(hra.VratTah()) << "moves are taken back only while play goes on";
    EXPECT_TRUE(hra.Mriezka[3][3].has_value());
}

} // namespace
