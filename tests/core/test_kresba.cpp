// Every move keeps how its symbol was drawn, so that it can be drawn again pixel for pixel: replayed
// from its record on a fresh board, without waiting, whatever the painter's switches are by then,
// strike-throughs of fives included. Recording changes nothing that is drawn.

#include "base/Nahoda.h"
#include "core/HraUnit.h"
#include "render/TPlatno.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Hodiny = animacia::Hodiny;

// The animation's clock moves only when it is slept on, so an animated game costs no time; every
// sleep and every synchronous repaint is counted.
class KresbaTest : public ::testing::TestWithParam<uint8_t> {
  protected:
    void SetUp() override {
        povodneTeraz = animacia::Teraz;
        povodneSpiDo = animacia::SpiDo;
        animacia::Teraz = [this] { return teraz; };
        animacia::SpiDo = [this](Hodiny::time_point kedy) {
            teraz = kedy;
            ++spanky;
        };
        for (THra* h : {&hra, &znova}) {
            h->NastavPozadie(GetParam());
            h->VykresliPozadie(20, 16, 24);
            h->SpustiHru(false);
        }
        znova.Plocha.Image->PriPrekresleni = [this](const QRect&) { ++prekreslenia; };
    }
    void TearDown() override {
        animacia::Teraz = povodneTeraz;
        animacia::SpiDo = povodneSpiDo;
    }

    // A game with the switches changing from move to move: X makes a vertical five at its fifth
    // stone, O an anti-diagonal one later, and play goes on past both on the same board.
    std::vector<QImage> Zahraj() {
        const POINT tahy[] = {{5, 5},   {10, 4}, {5, 6},  {9, 5},  {5, 7},  {0, 0}, {5, 8},
                              {19, 15}, {5, 9},  {8, 6},  {4, 4},  {7, 7},  {6, 6}, {6, 8},
                              {3, 3},   {0, 15}, {19, 0}, {11, 3}, {12, 12}};
        std::vector<QImage> obrazy;
        nahoda::Nasej(GetParam() * 31u + 7u);
        for (size_t i = 0; i < std::size(tahy); ++i) {
            hra.NastavAnimacie(i % 3 != 0);
            hra.NastavKrivost(i % 4 != 1);
            hra.UrobTah(tahy[i].X, tahy[i].Y);
            obrazy.push_back(hra.Plocha.Image->Obraz.copy());
        }
        return obrazy;
    }

    Hodiny::time_point teraz{};
    int spanky = 0;
    int prekreslenia = 0;
    std::function<Hodiny::time_point()> povodneTeraz;
    std::function<void(Hodiny::time_point)> povodneSpiDo;
    TPlatno platno{480, 386}, platnoZnova{480, 386};
    THra hra{&platno}, znova{&platnoZnova};
};

TEST_P(KresbaTest, ReplayedFromItsRecordEveryMoveComesOutPixelForPixelAsPlayed) {
    const std::vector<QImage> obrazy = Zahraj();
    ASSERT_GT(spanky, 0) << "the game was animated";
    ASSERT_EQ(hra.PoslednaPatka, 14u) << "two fives were made and play went on";

    // The switches of now are the opposite of every move's.
    znova.NastavAnimacie(false);
    znova.NastavKrivost(false);
    const int spankyPred = spanky;
    for (size_t i = 0; i < hra.Tahy.size(); ++i) {
        const THra::TTah& t = hra.Tahy[i];
        znova.NastavAnimacie(!t.Kresba.Animacia);
        znova.NastavKrivost(!t.Kresba.Krivost);
        nahoda::Nasej(static_cast<uint32_t>(i)); // the generator's state plays no part
        znova.PrehrajTah(t.X, t.Y, t.Kresba);
        EXPECT_TRUE(platnoZnova.Obraz == obrazy[i]) << "after move " << i + 1;
        EXPECT_EQ(znova.Tahy[i].Kresba, t.Kresba) << "move " << i + 1 << " keeps its drawing";
        EXPECT_EQ(znova.VratAnimacie(), !t.Kresba.Animacia) << "the switches of now are left alone";
        EXPECT_EQ(znova.VratKrivost(), !t.Kresba.Krivost);
    }
    EXPECT_EQ(znova.Mriezka, hra.Mriezka) << "the same cells blocked";
    EXPECT_EQ(znova.PoslednaPatka, hra.PoslednaPatka);
    EXPECT_EQ(spanky, spankyPred) << "a replayed move waits for nothing";
    EXPECT_EQ(prekreslenia, 0) << "nor repaints step by step";
}

TEST_P(KresbaTest, AMoveWithoutARecordIsDrawnFreshAndRecordedForTheNextTime) {
    znova.NastavAnimacie(true);
    znova.NastavKrivost(true);
    const POINT tahy[] = {{3, 3}, {4, 4}, {3, 4}, {4, 3}};
    for (const POINT& t : tahy) znova.PrehrajTah(t.X, t.Y, std::nullopt);
    for (const THra::TTah& t : znova.Tahy) {
        EXPECT_TRUE(t.Kresba.Animacia && t.Kresba.Krivost) << "drawn with the switches of now";
        EXPECT_FALSE(t.Kresba.Hodnoty.empty());
    }
    // Drawn again from what was recorded, the board is the same.
    for (const THra::TTah& t : znova.Tahy) hra.PrehrajTah(t.X, t.Y, t.Kresba);
    EXPECT_TRUE(platno.Obraz == platnoZnova.Obraz);
    EXPECT_EQ(spanky, 0);
}

TEST_P(KresbaTest, RecordingChangesNothingThatIsDrawn) {
    // The painter alone, with no record kept, against a move of the game from the same seed.
    TPlatno holePlatno{480, 386};
    THra holaHra{&holePlatno};
    holaHra.NastavPozadie(GetParam());
    holaHra.VykresliPozadie(20, 16, 24);
    for (bool x : {true, false}) {
        for (THra* h : {&hra, &holaHra}) {
            h->NastavAnimacie(x);
            h->NastavKrivost(true);
        }
        nahoda::Nasej(99);
        holaHra.Plocha.Kresli(7, 7, x);
        const int32_t potom = nahoda::Random(1000);
        nahoda::Nasej(99);
        hra.NaTahu = x;
        hra.UrobTah(7, 7);
        EXPECT_EQ(nahoda::Random(1000), potom) << "the generator went on alike";
        EXPECT_TRUE(platno.Obraz == holePlatno.Obraz) << (x ? "X" : "O");
        hra.VratTah();
        holaHra.VykresliPozadie(20, 16, 24);
    }
}

TEST_P(KresbaTest, ADamagedRecordStillDrawsTheSymbol) {
    const QImage prazdna = platnoZnova.Obraz.copy();
    TKresba kratka{true, true, {1}};
    TKresba mimo{false, true, {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7}};
    znova.PrehrajTah(2, 2, kratka);
    znova.PrehrajTah(9, 9, mimo);
    EXPECT_FALSE(platnoZnova.Obraz == prazdna);
    EXPECT_EQ(znova.Tahy.size(), 2u);
    // What the drawings really drew is what the moves keep: ranges honoured, nothing left over.
    for (const THra::TTah& t : znova.Tahy)
        for (int32_t v : t.Kresba.Hodnoty) EXPECT_TRUE(v >= 0 && v < 10);
    EXPECT_LT(znova.Tahy[1].Kresba.Hodnoty.size(), mimo.Hodnoty.size());
}

INSTANTIATE_TEST_SUITE_P(Pozadia, KresbaTest, ::testing::Values(0, 3, 8),
                         [](const auto& info) { return "pozadie" + std::to_string(info.param); });

TEST(CasTahov, EachMoveKeepsTheTimeSinceTheMoveBeforeIt) {
    TPlatno platno{480, 386};
    THra hra{&platno};
    hra.NastavAnimacie(false);
    auto teraz = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
    hra.Hodiny = [&] { return teraz; };
    int zmeny = 0;
    hra.PoZmeneTahov = [&] { ++zmeny; };
    hra.VykresliPozadie(20, 16, 24);
    hra.SpustiHru(false);
    teraz += std::chrono::milliseconds(1500);
    hra.UrobTah(1, 1);
    teraz += std::chrono::milliseconds(250);
    hra.UrobTah(2, 2);
    teraz += std::chrono::milliseconds(4000);
    hra.VratTah();
    teraz += std::chrono::milliseconds(70);
    hra.UrobTah(3, 3);
    ASSERT_EQ(hra.Tahy.size(), 2u);
    EXPECT_EQ(hra.Tahy[0].Cas, 1500);
    EXPECT_EQ(hra.Tahy[1].Cas, 70) << "counted from the take-back";
    teraz += std::chrono::milliseconds(900);
    hra.VygumujPlochu();
    teraz += std::chrono::milliseconds(30);
    hra.UrobTah(4, 4);
    EXPECT_EQ(hra.Tahy[0].Cas, 30) << "counted from the board rubbed out";
    EXPECT_EQ(zmeny, 7) << "laid out, three moves, a take-back, rubbed out, a move";
}

} // namespace
