// The drawing surface: round pens, inclusive line ends, exclusive boxes, kept pen and brush, and a
// repaint limited to what changed, delivered synchronously to the image control.

#include "Pomocky.h"
#include "render/TPlatno.h"
#include "widgets/TImage.h"

#include <QApplication>
#include <QPaintEvent>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// Draws small shapes on a surface and reads the pixels back, so that pen widths, line ends and box
// edges are pinned to the exact pixel. The tests lean on the defaults of a new surface: white,
// with a black pen one pixel wide and a solid brush. Later tests follow the changed area: drawing
// gathers it, Prekresli hands it to PriPrekresleni and starts afresh, and an image control
// repaints itself inside that same call.
constexpr TFarba Modra = RGB(0, 0, 255);
constexpr TFarba Biela = RGB(255, 255, 255);

struct Bodka {
    int sirka;
    QRect ohranicenie; // of a dot named (10, 10)
    size_t pixely;
};

class ZeroLengthStroke : public ::testing::TestWithParam<Bodka> {};

TEST_P(ZeroLengthStroke, PaintsARoundDotOfThePensWidth) {
    // The dot's box starts (width - 1) / 2 before the point, in whole numbers: width 4 starts at 9
    // and width 6 at 8. From width 4 on the four corner pixels are missing, so 4 gives 16 - 4 = 12
    // pixels and 6 gives 36 - 4 = 32.
    const Bodka& b = GetParam();
    TPlatno platno(24, 24);
    platno.PeroFarba = Modra;
    platno.PeroSirka = b.sirka;
    platno.MoveTo(10, 10);
    platno.LineTo(10, 10);
    const auto body = Namalovane(platno);
    EXPECT_EQ(Ohranicenie(body), b.ohranicenie);
    EXPECT_EQ(body.size(), b.pixely);
    for (const QPoint& p : body) EXPECT_EQ(platno.Pixel(p.x(), p.y()), Modra);
}

// Widths 4 and up lose their corners; an even pen lies one pixel further right and down.
INSTANTIATE_TEST_SUITE_P(Sirky, ZeroLengthStroke,
                         ::testing::Values(Bodka{1, QRect(10, 10, 1, 1), 1}, Bodka{2, QRect(10, 10, 2, 2), 4},
                                           Bodka{3, QRect(9, 9, 3, 3), 9}, Bodka{4, QRect(9, 9, 4, 4), 12},
                                           Bodka{5, QRect(8, 8, 5, 5), 21}, Bodka{6, QRect(8, 8, 6, 6), 32}));

TEST(Platno, StraightLinesIncludeBothEndsAndAreExactlyAsWideAsThePen) {
    for (int sirka : {1, 3, 4, 6}) {
        TPlatno platno(40, 40);
        platno.PeroSirka = sirka;
        platno.MoveTo(10, 20);
        platno.LineTo(30, 20);
        // Across the middle the stroke is `sirka` rows high, and it reaches both end pixels.
        int riadky = 0;
        for (int y = 0; y < 40; ++y) riadky += platno.Pixel(20, y) == 0;
        EXPECT_EQ(riadky, sirka) << "width " << sirka;
        EXPECT_EQ(platno.Pixel(10, 20), 0u) << "width " << sirka;
        EXPECT_EQ(platno.Pixel(30, 20), 0u) << "width " << sirka;
        // Lies beyond the round end: for width 6 the end reaches back to column 8 and column 6 is
        // read.
        EXPECT_EQ(platno.Pixel(9 - sirka / 2, 20), Biela) << "width " << sirka;
    }
}

TEST(Platno, AThinDiagonalIsOnePixelPerStep) {
    TPlatno platno(20, 20);
    platno.MoveTo(2, 3);
    platno.LineTo(12, 13);
    const auto body = Namalovane(platno);
    ASSERT_EQ(body.size(), 11u);
    for (const QPoint& p : body) EXPECT_EQ(p.y() - p.x(), 1);
}

TEST(Platno, AStrokeDrawnInStepsEqualsTheStrokeDrawnAtOnce) {
    for (int sirka : {3, 6}) {
        TPlatno naraz(60, 60), postupne(60, 60);
        naraz.PeroSirka = postupne.PeroSirka = sirka;
        naraz.MoveTo(10, 12);
        naraz.LineTo(40, 42);
        // Each step starts where the one before ended, so the joints are painted twice; with an
        // opaque pen that must leave no trace.
        for (int i = 0; i < 30; ++i) {
            postupne.MoveTo(10 + i, 12 + i);
            postupne.LineTo(11 + i, 13 + i);
        }
        EXPECT_EQ(naraz.Obraz, postupne.Obraz) << "width " << sirka;
    }
}

TEST(Platno, PenAndBrushKeepTheirSettingsAndThePenMovesToTheLineEnd) {
    TPlatno platno(30, 30);
    platno.PeroFarba = Modra;
    platno.PeroSirka = 3;
    platno.StetecStyl = TPlatno::StylStetca::Ziadny;
    platno.MoveTo(5, 5);
    platno.LineTo(5, 10);
    platno.LineTo(15, 10); // continues from (5, 10)
    EXPECT_EQ(platno.PeroFarba, Modra);
    EXPECT_EQ(platno.PeroSirka, 3);
    EXPECT_EQ(platno.StetecStyl, TPlatno::StylStetca::Ziadny);
    // Blue here only if the second line started at (5, 10); from (5, 5) it would pass above this
    // pixel.
    EXPECT_EQ(platno.Pixel(10, 10), Modra);
    EXPECT_EQ(platno.Pixel(10, 5), Biela);
}

// The curve touches the box's edges at pixels 5 and 18; the pen of width 3 spreads one pixel on
// either side of it.
TEST(Platno, EllipseIsInscribedInItsBoxWithRightAndBottomExclusive) {
    TPlatno platno(24, 24);
    platno.PeroSirka = 3;
    platno.StetecStyl = TPlatno::StylStetca::Ziadny;
    platno.Ellipse(5, 5, 19, 19);
    const auto body = Namalovane(platno);
    EXPECT_EQ(Ohranicenie(body), QRect(QPoint(4, 4), QPoint(19, 19)));
    // A ring three pixels thick, symmetric about the box's centre, hollow with a clear brush.
    int naStrednici = 0;
    for (int x = 4; x <= 19; ++x) naStrednici += platno.Pixel(x, 11) == 0;
    EXPECT_EQ(naStrednici, 6);
    for (const QPoint& p : body) {
        // The mirror axis is halfway between 5 and 18, so column x pairs with 23 - x.
        EXPECT_EQ(platno.Pixel(23 - p.x(), p.y()), 0u);
        EXPECT_EQ(platno.Pixel(p.y(), p.x()), 0u);
    }
    EXPECT_EQ(platno.Pixel(11, 11), Biela);

    platno.StetecStyl = TPlatno::StylStetca::Plny;
    platno.StetecFarba = Modra;
    platno.Ellipse(5, 5, 19, 19);
    EXPECT_EQ(platno.Pixel(11, 11), Modra);
    EXPECT_EQ(platno.Pixel(4, 11), 0u);
}

TEST(Platno, FilledAndOutlinedRectanglesExcludeTheirRightAndBottomEdges) {
    TPlatno platno(20, 20);
    platno.StetecFarba = Modra;
    platno.FillRect(2, 3, 6, 5);
    EXPECT_EQ(Ohranicenie(Namalovane(platno)), QRect(QPoint(2, 3), QPoint(5, 4)));

    TPlatno ram(20, 20);
    ram.PeroSirka = 2;
    ram.StetecFarba = Modra;
    ram.Rectangle(4, 4, 14, 12);
    // The pen of width 2 stays inside the box, covering columns 4 and 5, and the fill begins at 6.
    EXPECT_EQ(Ohranicenie(Namalovane(ram)), QRect(QPoint(4, 4), QPoint(13, 11)));
    EXPECT_EQ(ram.Pixel(5, 5), 0u);
    EXPECT_EQ(ram.Pixel(6, 6), Modra);
}

TEST(Platno, DrawBlendsAPictureUnscaledAndClipsIt) {
    TPlatno platno(10, 10);
    QImage obrazok(4, 4, QImage::Format_ARGB32);
    obrazok.fill(Qt::transparent);
    obrazok.setPixelColor(0, 0, Qt::red);
    obrazok.setPixelColor(3, 3, Qt::red);
    platno.Draw(7, 7, obrazok);
    platno.Draw(-3, -3, obrazok);
    // Of the first copy only the top left dot fits, at (7, 7), the other falling on (10, 10); of
    // the second only the bottom right one, at -3 + 3 = 0.
    EXPECT_EQ(Namalovane(platno), (std::vector<QPoint>{{0, 0}, {7, 7}}));
}

TEST(Platno, RepaintCoversOnlyWhatChangedSinceTheLastOne) {
    TPlatno platno(100, 100);
    Prekreslenia prekreslenia(platno);
    platno.PeroSirka = 4;
    platno.MoveTo(50, 50);
    platno.LineTo(50, 50);
    platno.Prekresli();
    platno.Prekresli(); // nothing new
    platno.MoveTo(10, 10);
    platno.LineTo(10, 20);
    platno.Prekresli();
    // The pen of width 4 reaches one pixel before a point and two after it, so the dot at 50
    // covers 49 to 52 and the line from 10 to 20 covers 9 to 22, which is 14 rows. The repeated
    // call added no entry.
    EXPECT_EQ(prekreslenia.Oblasti, (std::vector<QRect>{QRect(49, 49, 4, 4), QRect(9, 9, 4, 14)}));
}

TEST(Platno, ResizingKeepsWhatFitsAndWhitensTheRest) {
    TPlatno platno(10, 10);
    platno.StetecFarba = Modra;
    platno.FillRect(0, 0, 10, 10);
    platno.NastavVelkost(20, 5);
    EXPECT_EQ(platno.Pixel(9, 4), Modra);
    EXPECT_EQ(platno.Pixel(10, 4), Biela);
    EXPECT_EQ(platno.Pixel(25, 2), 0u); // outside reads as black
}

// An image control that notes what it was asked to paint.
class SledovanyObraz : public TImage {
  public:
    std::vector<QRect> Kreslene;

  protected:
    void paintEvent(QPaintEvent* udalost) override {
        Kreslene.push_back(udalost->rect());
        TImage::paintEvent(udalost);
    }
};

TEST(ImageControl, RepaintsTheChangedRectangleAtOnceWithoutTheEventLoop) {
    SledovanyObraz obraz;
    obraz.resize(240, 160);
    obraz.Platno.NastavVelkost(240, 160);
    obraz.show();
    // A window paints only once the platform has exposed it, so the loop waits for that, at most
    // 100 rounds. What is still pending is then flushed and the notes cleared, leaving only the
    // repaint under test.
    for (int i = 0; i < 100 && !(obraz.windowHandle() && obraz.windowHandle()->isExposed()); ++i)
        QApplication::processEvents();
    QApplication::processEvents();
    obraz.Platno.Prekresli();
    obraz.Kreslene.clear();

    obraz.Platno.PeroSirka = 6;
    obraz.Platno.PeroFarba = Modra;
    obraz.Platno.MoveTo(100, 80);
    obraz.Platno.LineTo(101, 81);
    obraz.Platno.Prekresli();
    // No events are processed after the drawing, so the one entry must have come from within
    // Prekresli.
    ASSERT_EQ(obraz.Kreslene.size(), 1u);
    EXPECT_EQ(obraz.Kreslene[0], QRect(98, 78, 7, 7));
    // grab makes the control paint again, so it has to come after the checks on Kreslene.
    EXPECT_EQ(obraz.grab(QRect(101, 81, 1, 1)).toImage().pixelColor(0, 0), QColor(0, 0, 255));
}

} // namespace
