// The painter of the board: cell geometry, the plain grid, tiled backgrounds and their error path,
// hand-drawn and animated symbols, the strike-through of a five.

#include "Pomocky.h"
#include "SkriptovaneHlasky.h"
#include "base/Nahoda.h"
#include "core/HraUnit.h"
#include "render/Obrazky.h"
#include "render/TPlatno.h"
#include "render/TPlocha.h"

#include <chrono>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <tuple>
#include <vector>

namespace {

// Drives the board painter over a real surface and checks single pixels, bounding boxes and the
// sequence of repaints. PlochaTest gives a 20 x 16 board of 24-pixel cells on a 480 x 384 surface,
// with wobble and animation off and the random generator seeded, so a test switches on just what
// it needs. With animation on, a drawing is made in steps, each followed by a synchronous repaint,
// so counting repaints counts steps. The functions that read the clock, sleep and end the program
// are replaceable globals, and a fixture whose tests replace them puts them back.
constexpr TFarba MODRA = 0xFF0000, CERVENA = 0x0000FF, ZLTA = 0x00FFFF, CIERNA = 0, BIELA = 0xFFFFFF;
// Neither the grid nor the pens use this colour, so what a call leaves unpainted still shows it.
constexpr TFarba FIALOVA = RGB(255, 0, 255);
const std::string CHYBA_POZADIA = "Vyskytla sa chyba pri načítavaní obrázku pozadia, program teraz skončí.";

class PlochaTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { InicializujObrazky(); }
    void SetUp() override {
        nahoda::Nasej(7);
        Nastav(plocha, 20, 16);
        plocha.NastavenieKrivosti = false;
        plocha.NastavenieAnimacie = false;
    }
    static void Nastav(TPlocha& p, int x, int y) {
        p.VelkostX = x;
        p.VelkostY = y;
        p.VelkostStvorca = 24;
    }
    void Vypln(TFarba farba) {
        platno.StetecFarba = farba;
        platno.FillRect(0, 0, platno.Sirka(), platno.Vyska());
        platno.StetecFarba = BIELA;
    }
    std::set<std::pair<int, int>> Mnozina() const {
        std::set<std::pair<int, int>> m;
        for (const QPoint& p : Namalovane(platno)) m.emplace(p.x(), p.y());
        return m;
    }

    TPlatno platno{480, 384};
    TPlocha plocha{MODRA, CERVENA, ZLTA, &platno};
};

TEST_F(PlochaTest, PixelToCellTruncatesAndRejectsWhatDoesNotFitAByte) {
    // A negative cell marks a value that must throw. Division truncates toward zero, so -23 still
    // gives cell 0 while -24 gives -1; at the other end 6143 / 24 is 255, the largest a byte
    // holds, and 6144 / 24 is 256.
    const std::pair<int32_t, int> pripady[] = {{0, 0},   {23, 0},     {24, 1},   {479, 19}, {-1, 0},
                                               {-23, 0}, {6143, 255}, {-24, -1}, {6144, -1}};
    for (auto [pixel, bunka] : pripady) {
        if (bunka < 0) {
            EXPECT_THROW(plocha.ZistiXP(pixel), std::out_of_range) << pixel;
            EXPECT_THROW(plocha.ZistiYP(pixel), std::out_of_range) << pixel;
        } else {
            EXPECT_EQ(plocha.ZistiXP(pixel), bunka) << pixel;
            EXPECT_EQ(plocha.ZistiYP(pixel), bunka) << pixel;
        }
    }
}

TEST_F(PlochaTest, PlainGridIsWhiteWithBlackLinesOnTheCellBordersButNoneAtZero) {
    Vypln(FIALOVA);
    plocha.VykresliMriezku();
    for (int y = 0; y < platno.Vyska(); ++y)
        for (int x = 0; x < platno.Sirka(); ++x) {
            // Across, the lines lie at 24, 48 and so on up to 456; the one at 480 would fall
            // outside the surface.
            const bool ciara = (x > 0 && x % 24 == 0) || (y > 0 && y % 24 == 0);
            ASSERT_EQ(platno.Pixel(x, y), ciara ? CIERNA : BIELA) << x << "," << y;
        }
    EXPECT_EQ(platno.StetecStyl, TPlatno::StylStetca::Ziadny);
    EXPECT_EQ(platno.PeroFarba, CIERNA);
    EXPECT_EQ(platno.PeroSirka, 1);
}

class Pozadie : public PlochaTest, public ::testing::WithParamInterface<std::tuple<int, int>> {};

// Tiles start at (1, 1) and repeat every 240 pixels up to the board's edge; column and row 0 keep
// what was there.
TEST_P(Pozadie, TilesThePictureOnePixelInOverTheWholeBoard) {
    const auto [cislo, stlpce] = GetParam();
    // The larger board is 720 x 552, and its last row of tiles is cut: 552 - 1 = 2 * 240 + 71.
    const int riadky = stlpce == 20 ? 16 : 23;
    platno.NastavVelkost(stlpce * 24, riadky * 24);
    Nastav(plocha, stlpce, riadky);
    Vypln(FIALOVA);
    plocha.VykresliPozadie(static_cast<uint8_t>(cislo));
    const QImage dlazdica = obrazky::Nacitaj("pozadie" + std::to_string(cislo));
    for (int y = 0; y < platno.Vyska(); ++y)
        for (int x = 0; x < platno.Sirka(); ++x) {
            TFarba ocakavana = FIALOVA;
            if (x > 0 && y > 0) {
                // The shift by one puts the tile's border column 23 on x = 24, where the plain
                // grid has its line; x = 241 is column 0 of the second tile.
                const QRgb p = dlazdica.pixel((x - 1) % 240, (y - 1) % 240);
                ocakavana = RGB(qRed(p), qGreen(p), qBlue(p));
            }
            ASSERT_EQ(platno.Pixel(x, y), ocakavana) << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Vsetky, Pozadie,
                         ::testing::Combine(::testing::Range(1, 10), ::testing::Values(20, 30)));

class ChybaPozadia : public PlochaTest, public ::testing::WithParamInterface<int> {
  protected:
    // UkonciProgram is global and the replacement captures locals of the test, so it must be put
    // back before another test runs.
    void TearDown() override { UkonciProgram = Povodne; }
    std::function<void(int)> Povodne = UkonciProgram;
};

TEST_P(ChybaPozadia, ShowsTheErrorAndEndsWithAFailureStatusWithoutDrawing) {
    SkriptovaneHlasky hlasky;
    std::vector<int> stavy;
    // This replacement returns instead of ending the process, so VykresliPozadie itself has to
    // stop before it draws anything.
    UkonciProgram = [&](int stav) { stavy.push_back(stav); };
    Vypln(FIALOVA);
    const QImage predtym = platno.Obraz.copy();
    plocha.VykresliPozadie(static_cast<uint8_t>(GetParam()));
    EXPECT_EQ(hlasky.Zaznamy, (std::vector<SkriptovaneHlasky::Zaznam>{{hlasky::Druh::Chyba, CHYBA_POZADIA}}));
    EXPECT_EQ(stavy, std::vector<int>{1});
    EXPECT_EQ(platno.Obraz, predtym);
}

INSTANTIATE_TEST_SUITE_P(BezObrazka, ChybaPozadia, ::testing::Values(0, 10, 255));

using ChybaPozadiaDeathTest = PlochaTest;

TEST_F(ChybaPozadiaDeathTest, TheProcessExitsWithStatusOne) {
    // In this style the child process starts the test program anew and runs this test up to the
    // statement, setup included. UkonciProgram is left alone here, so the exit is real.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            SkriptovaneHlasky hlasky;
            plocha.VykresliPozadie(10);
        },
        ::testing::ExitedWithCode(1), "");
}

TEST_F(PlochaTest, XInTheFirstCellRunsCornerToCornerWithoutWobble) {
    plocha.Kresli(0, 0, true);
    const auto body = Namalovane(platno);
    // The strokes run between 5 and 19, and the pen of width 3 adds one pixel on each side.
    EXPECT_EQ(Ohranicenie(body), QRect(QPoint(4, 4), QPoint(20, 20)));
    for (int i = 0; i <= 14; ++i) {
        EXPECT_EQ(platno.Pixel(5 + i, 5 + i), MODRA) << i;
        EXPECT_EQ(platno.Pixel(19 - i, 5 + i), MODRA) << i;
    }
    // Straight and even: the same under both mirrors of the cell and the swap of the axes.
    const auto m = Mnozina();
    for (auto [x, y] : m) {
        // The cell's centre line is 12, the middle of 5 and 19, so x pairs with 24 - x.
        EXPECT_TRUE(m.count({24 - x, y})) << x << "," << y;
        EXPECT_TRUE(m.count({x, 24 - y})) << x << "," << y;
        EXPECT_TRUE(m.count({y, x})) << x << "," << y;
        EXPECT_EQ(platno.Pixel(x, y), MODRA);
    }
}

TEST_F(PlochaTest, AnimatedXIsTheSameDrawingStepByStep) {
    plocha.Kresli(3, 2, true);
    TPlatno animovane(480, 384);
    Prekreslenia prekreslenia(animovane);
    // The animation setting is not touched on this painter, so the 28 repaints below also show
    // that it is on by default.
    TPlocha druha(MODRA, CERVENA, ZLTA, &animovane);
    Nastav(druha, 20, 16);
    druha.NastavenieKrivosti = false;
    druha.Kresli(3, 2, true);
    EXPECT_EQ(prekreslenia.Oblasti.size(), 28u); // two strokes of 14 steps
    EXPECT_EQ(animovane.Obraz, platno.Obraz);
}

TEST_F(PlochaTest, AnimatedORingHasRadiusSevenAroundTheCellCentreAndStartsUpperLeft) {
    Prekreslenia prekreslenia(platno);
    plocha.NastavenieAnimacie = true;
    plocha.Kresli(0, 0, false);
    // N = 44 dots plus the one that closes the ring, each a dot of width 4.
    ASSERT_EQ(prekreslenia.Oblasti.size(), 45u);
    EXPECT_EQ(prekreslenia.Oblasti.front(), QRect(7, 5, 4, 4)); // the dot at (8, 6), about 237 degrees
    EXPECT_EQ(prekreslenia.Oblasti[1], QRect(8, 5, 4, 4));      // clockwise on the screen, over the top
    EXPECT_EQ(prekreslenia.Oblasti.back(), prekreslenia.Oblasti.front());
    EXPECT_EQ(platno.PeroSirka, 3);
    // Dots of width 4 whose corner points lie on the circle: the ring is closed and hollow.
    for (const QPoint& p : Namalovane(platno)) {
        // A dot of width 4 reaches about 2.8 from its middle to a corner, which gives 7 - 2.8 =
        // 4.2 and 7 + 2.8 = 9.8.
        const double r = std::hypot(p.x() - 12.5, p.y() - 12.5);
        EXPECT_GE(r, 4.2) << p.x() << "," << p.y();
        EXPECT_LE(r, 9.8) << p.x() << "," << p.y();
        EXPECT_EQ(platno.Pixel(p.x(), p.y()), CERVENA);
    }
    // Looks for gaps: the pixel nearest to the circle at every whole degree must be painted.
    for (int uhol = 0; uhol < 360; ++uhol) {
        const double a = uhol * std::numbers::pi / 180;
        const int x = static_cast<int>(std::lround(12.5 + 7 * std::cos(a)));
        const int y = static_cast<int>(std::lround(12.5 + 7 * std::sin(a)));
        EXPECT_EQ(platno.Pixel(x, y), CERVENA) << uhol;
    }
}

TEST_F(PlochaTest, StillOIsOneRingInsideTheSymbolBox) {
    plocha.Kresli(1, 1, false);
    // Columns and rows 4 to 19 of the cell, moved by one cell of 24.
    EXPECT_EQ(Ohranicenie(Namalovane(platno)), QRect(QPoint(28, 28), QPoint(43, 43)));
    EXPECT_EQ(platno.Pixel(35, 35), BIELA);
    EXPECT_EQ(platno.Pixel(29, 35), CERVENA);
}

TEST_F(PlochaTest, WithoutAnimationNothingForcesARepaint) {
    Prekreslenia prekreslenia(platno);
    int zmeny = 0;
    // PriZmene reports that something changed, while PriPrekresleni demands a repaint at once; a
    // still drawing must use only the first.
    platno.PriZmene = [&](const QRect&) { ++zmeny; };
    plocha.Kresli(0, 0, true);
    plocha.Kresli(1, 0, false);
    plocha.Preskrtni(0, 0, 4, 0);
    EXPECT_TRUE(prekreslenia.Oblasti.empty());
    EXPECT_GT(zmeny, 0); // the control is told, to repaint when it gets to it
}

class Farby : public PlochaTest, public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(Farby, SymbolsAndStrikeTakeTheirColoursOrBlackWhenColoursAreOff) {
    const auto [co, farebne] = GetParam();
    plocha.NastavenieFarebnosti = farebne;
    TFarba farba = 0;
    switch (co) {
    case 0:
        plocha.Kresli(2, 2, true);
        farba = MODRA;
        break;
    case 1:
        plocha.Kresli(2, 2, false);
        farba = CERVENA;
        break;
    default:
        plocha.Preskrtni(2, 2, 6, 6);
        farba = ZLTA;
    }
    const auto body = Namalovane(platno);
    ASSERT_FALSE(body.empty());
    for (const QPoint& p : body) ASSERT_EQ(platno.Pixel(p.x(), p.y()), farebne ? farba : CIERNA);
}

INSTANTIATE_TEST_SUITE_P(XOPreskrtnutie, Farby,
                         ::testing::Combine(::testing::Range(0, 3), ::testing::Bool()));

struct Ciara {
    int x1, y1, x2, y2;
    size_t kroky;
    QPoint koniec; // where the last step ends
};

class AnimovanaCiara : public PlochaTest, public ::testing::WithParamInterface<Ciara> {};

// Both coordinates step together, so extents that differ make a 45 degree line whose shorter
// coordinate passes its target.
TEST_P(AnimovanaCiara, StepsBothCoordinatesUntilBothReachTheirTargets) {
    const Ciara& c = GetParam();
    Prekreslenia prekreslenia(platno);
    platno.PeroSirka = 1;
    // The longer extent gives the number of steps. From (5, 5) to (19, 17) the line is at (17, 17)
    // after 12 steps, but x still has 2 to go, so y moves on with it and the end is (19, 19). A
    // coordinate that starts at its target, as in the vertical case, stays put. Passing false
    // means no delay.
    plocha.KresliCiaru(c.x1, c.y1, c.x2, c.y2, false);
    ASSERT_EQ(prekreslenia.Oblasti.size(), c.kroky);
    // A line of no length makes no step, and front() and back() below need at least one entry.
    if (c.kroky == 0) {
        EXPECT_TRUE(Namalovane(platno).empty());
        return;
    }
    // With a pen of width 1 each step adds one pixel to the starting one.
    EXPECT_EQ(Namalovane(platno).size(), c.kroky + 1);
    EXPECT_TRUE(prekreslenia.Oblasti.front().contains(c.x1, c.y1));
    EXPECT_TRUE(prekreslenia.Oblasti.back().contains(c.koniec));
    EXPECT_EQ(platno.Pixel(c.koniec.x(), c.koniec.y()), CIERNA);
    for (const QRect& r : prekreslenia.Oblasti) EXPECT_LE(r.width() * r.height(), 4);
}

INSTANTIATE_TEST_SUITE_P(
    Pripady, AnimovanaCiara,
    ::testing::Values(Ciara{5, 5, 19, 19, 14, {19, 19}}, Ciara{19, 5, 5, 19, 14, {5, 19}},
                      Ciara{5, 5, 19, 17, 14, {19, 19}}, Ciara{6, 5, 18, 19, 14, {20, 19}},
                      Ciara{84, 60, 84, 156, 96, {84, 156}}, Ciara{50, 10, 10, 10, 40, {10, 10}},
                      Ciara{3, 3, 3, 3, 0, {3, 3}}));

TEST_F(PlochaTest, EachStepOfADelayedLineWaitsAtLeastFiveMilliseconds) {
    const auto zaciatok = std::chrono::steady_clock::now();
    plocha.KresliCiaru(0, 0, 4, 0, true);
    EXPECT_GE(std::chrono::steady_clock::now() - zaciatok, std::chrono::milliseconds(4 * 5));
}

// A clock that moves only when something takes time: a sleep moves it to its deadline (the first
// sleep of every step wakes halfway, as a signal would wake it), a repaint by a slow display's
// 3 ms. Every step's deadline must be its start plus the stroke's one delay, and nothing may be
// drawn before the deadline.
class CakanieAnimacie : public PlochaTest {
  protected:
    using Cas = animacia::Hodiny::time_point;
    static constexpr auto PREKRESLENIE = std::chrono::milliseconds(3);

    void SetUp() override {
        PlochaTest::SetUp();
        plocha.NastavenieAnimacie = true;
        povodneTeraz = animacia::Teraz;
        povodneSpiDo = animacia::SpiDo;
        animacia::Teraz = [this] { return teraz; };
        animacia::SpiDo = [this](Cas kedy) {
            terminy.push_back(kedy);
            // A deadline that differs from the previous call's gets half the remaining time, and a
            // repeated one the rest. The caller therefore has to check the clock and sleep again.
            const bool prvy = terminy.size() == 1 || terminy[terminy.size() - 2] != kedy;
            teraz = prvy ? teraz + (kedy - teraz) / 2 : kedy;
        };
        // Flushes what the setup left before the callback is in place, so that it is not counted
        // as a step.
        platno.Prekresli();
        platno.PriPrekresleni = [this](const QRect&) {
            // Notes the time before the repaint's 3 ms are added, which is the moment the step was
            // drawn.
            kroky.push_back({teraz, terminy.size()});
            teraz += PREKRESLENIE;
        };
    }
    void TearDown() override {
        animacia::Teraz = povodneTeraz;
        animacia::SpiDo = povodneSpiDo;
    }

    // The delays 5..14 ms the generator gives after seeding, one per stroke or ring.
    static std::vector<int> Oneskorenia(uint32_t semienko, int pocet) {
        // Draws the numbers the painter is going to draw, then seeds again so that it gets the
        // same ones. The forecast holds only if the drawing follows directly and takes no other
        // random number in between; wobble is off in this fixture.
        nahoda::Nasej(semienko);
        std::vector<int> d;
        for (int i = 0; i < pocet; ++i) d.push_back(nahoda::Random(10) + 5);
        nahoda::Nasej(semienko);
        return d;
    }

    // Checks every step against its deadline; `dlzky` are the steps of each stroke in order.
    void OverKroky(const std::vector<int>& oneskorenia, const std::vector<size_t>& dlzky) {
        size_t krok = 0, spanky = 0;
        // Matches the zero at which the pretended clock starts. With a delay of 8 ms the first
        // step sleeps to 4 and then to 8, is drawn at 8 and repainted until 11, so the second
        // step's deadline is 19.
        Cas zaciatok = Cas{};
        for (size_t tah = 0; tah < dlzky.size(); ++tah) {
            for (size_t i = 0; i < dlzky[tah]; ++i, ++krok) {
                ASSERT_LT(krok, kroky.size());
                const Cas termin = zaciatok + std::chrono::milliseconds(oneskorenia[tah]);
                // Two sleeps per step, both to the same deadline: the first woke early.
                ASSERT_EQ(kroky[krok].spankyPred, spanky + 2) << "step " << krok;
                EXPECT_EQ(terminy[spanky], termin) << "step " << krok;
                EXPECT_EQ(terminy[spanky + 1], termin) << "step " << krok;
                EXPECT_EQ(kroky[krok].cas, termin) << "drawn before or after its deadline, step " << krok;
                spanky += 2;
                // The next step starts when the repaint has ended, so the display's time is not
                // taken out of its delay.
                zaciatok = kroky[krok].cas + PREKRESLENIE;
            }
        }
        // Nothing may be left over: no extra step and no sleep after the last one.
        EXPECT_EQ(kroky.size(), krok);
        EXPECT_EQ(terminy.size(), spanky);
    }

    struct Krok {
        Cas cas;           // the clock when the step's repaint came
        size_t spankyPred; // sleeps asked for before it
    };
    Cas teraz{};
    std::vector<Cas> terminy;
    std::vector<Krok> kroky;
    std::function<Cas()> povodneTeraz;
    std::function<void(Cas)> povodneSpiDo;
};

TEST_F(CakanieAnimacie, EachStepOfAnXWaitsForItsStrokesDelayFromTheStepsStart) {
    // One delay for each of the two strokes; the call also reseeds, so it must come right before
    // Kresli.
    const auto d = Oneskorenia(11, 2);
    plocha.Kresli(3, 2, true);
    OverKroky(d, {14, 14});
}

TEST_F(CakanieAnimacie, EachDotOfAnOWaitsForTheRingsDelayFromTheDotsStart) {
    const auto d = Oneskorenia(12, 1);
    plocha.Kresli(3, 2, false);
    OverKroky(d, {45});
}

TEST_F(CakanieAnimacie, TheStrikeThroughNeitherSleepsNorReadsTheClock) {
    int citania = 0;
    animacia::Teraz = [&] {
        ++citania;
        return teraz;
    };
    plocha.Preskrtni(10, 5, 14, 9);
    EXPECT_EQ(kroky.size(), 96u);
    EXPECT_TRUE(terminy.empty());
    EXPECT_EQ(citania, 0);
}

TEST_F(PlochaTest, VerticalStrikeStepsOnlyDownTheColumn) {
    Prekreslenia prekreslenia(platno);
    plocha.NastavenieAnimacie = true;
    plocha.Preskrtni(3, 2, 3, 6);
    EXPECT_EQ(prekreslenia.Oblasti.size(), 96u);
    // The strike runs between cell centres, x = 3 * 24 + 12 = 84 and y from 60 to 156, which makes
    // the 96 steps. The pen of width 6 adds 2 pixels before and 3 after: 82 to 87 and 58 to 159.
    EXPECT_EQ(Ohranicenie(Namalovane(platno)), QRect(QPoint(82, 58), QPoint(87, 159)));
    EXPECT_EQ(platno.Pixel(84, 100), ZLTA);
    EXPECT_EQ(platno.PeroSirka, 6);
}

TEST_F(PlochaTest, AnimatedStrikeOfADiagonalFiveEqualsTheStillOne) {
    // Both diagonals and a row; each spans four cells, so 4 * 24 = 96 steps.
    for (auto [x1, y1, x2, y2] :
         {std::tuple{10, 5, 14, 9}, std::tuple{14, 5, 10, 9}, std::tuple{2, 3, 6, 3}}) {
        TPlatno naraz(480, 384);
        TPlocha still(MODRA, CERVENA, ZLTA, &naraz);
        Nastav(still, 20, 16);
        still.NastavenieAnimacie = false;
        still.Preskrtni(x1, y1, x2, y2);

        TPlatno postupne(480, 384);
        Prekreslenia prekreslenia(postupne);
        TPlocha animovana(MODRA, CERVENA, ZLTA, &postupne);
        Nastav(animovana, 20, 16);
        animovana.Preskrtni(x1, y1, x2, y2);
        EXPECT_EQ(prekreslenia.Oblasti.size(), 96u);
        EXPECT_EQ(postupne.Obraz, naraz.Obraz);
        EXPECT_EQ(naraz.Pixel(x1 * 24 + 12, y1 * 24 + 12), ZLTA);
        EXPECT_EQ(naraz.Pixel(x2 * 24 + 12, y2 * 24 + 12), ZLTA);
    }
}

TEST_F(PlochaTest, WobbleIsZeroOrOnePixelAndOnlyTowardTheCellCentre) {
    plocha.NastavenieKrivosti = true;
    std::set<int> videne;
    // The seed is set in SetUp, so these 200 draws are the same on each run and must contain both
    // values.
    for (int i = 0; i < 200; ++i) videne.insert(plocha.Krivost());
    EXPECT_EQ(videne, (std::set<int>{0, 1}));
    for (uint32_t semienko = 1; semienko <= 20; ++semienko) {
        nahoda::Nasej(semienko);
        Vypln(BIELA);
        plocha.Kresli(0, 0, true);
        const QRect x = Ohranicenie(Namalovane(platno));
        EXPECT_TRUE(QRect(QPoint(4, 4), QPoint(20, 20)).contains(x)) << semienko;
        EXPECT_TRUE(x.contains(QRect(QPoint(5, 5), QPoint(19, 19)))) << semienko; // at most one pixel in
        Vypln(BIELA);
        plocha.Kresli(0, 0, false);
        EXPECT_TRUE(QRect(QPoint(4, 4), QPoint(19, 19)).contains(Ohranicenie(Namalovane(platno))))
            << semienko;
    }
    plocha.NastavenieKrivosti = false;
    for (int i = 0; i < 50; ++i) EXPECT_EQ(plocha.Krivost(), 0);
}

TEST_F(PlochaTest, TheGameDrawsItsMovesAndStrikesItsFivesThroughThePainter) {
    TPlatno tabula(480, 384);
    THra hra(&tabula);
    hra.NastavAnimacie(false);
    hra.NastavKrivost(false);
    hra.NastavPozadie(0);
    hra.VykresliPozadie(20, 16, 24);
    for (int y = 3; y <= 7; ++y) {
        // Set before each move, so all five are X whatever UrobTah does to it. The fifth completes
        // the column from row 3 to row 7 and brings the strike.
        hra.NaTahu = true;
        hra.UrobTah(4, y);
    }
    EXPECT_EQ(tabula.Pixel(4 * 24 + 12, 5 * 24 + 12), ZLTA); // the strike through the middle X
    // The strike runs along x = 108 and covers 106 to 111, so x = 103 still shows the X beneath.
    EXPECT_EQ(tabula.Pixel(4 * 24 + 7, 3 * 24 + 7), MODRA);  // an X arm off the strike
    hra.NaTahu = false;
    hra.UrobTah(10, 10);
    EXPECT_EQ(tabula.Pixel(10 * 24 + 5, 10 * 24 + 12), CERVENA);
}

} // namespace
