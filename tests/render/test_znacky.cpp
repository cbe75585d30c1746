// Marks of the image control: shown over its picture, never drawn into it; a mark that lasts only
// until the picture changes goes with the next drawing, the others stay.

#include "widgets/TImage.h"

#include <QPixmap>
#include <gtest/gtest.h>

namespace {

class Znacky : public ::testing::Test {
  protected:
    void SetUp() override {
        obraz.resize(100, 80);
        obraz.Platno.NastavVelkost(100, 80);
        obraz.Platno.StetecFarba = RGB(255, 255, 255);
        obraz.Platno.FillRect(0, 0, 100, 80);
        obraz.show();
    }
    QColor Ukazane(int x, int y) { return obraz.grab(QRect(x, y, 1, 1)).toImage().pixelColor(0, 0); }
    static TImage::TZnacka Ram(QRect oblast, QColor farba, bool lenDoZmeny = false) {
        TImage::TZnacka z;
        z.Oblast = oblast;
        z.Farba = farba;
        z.LenDoZmeny = lenDoZmeny;
        return z;
    }
    TImage obraz;
};

TEST_F(Znacky, AMarkIsShownOverThePictureAndLeavesItAlone) {
    const QImage pred = obraz.Platno.Obraz.copy();
    obraz.NastavZnacku(1, Ram({10, 10, 25, 25}, Qt::blue));
    EXPECT_EQ(obraz.Platno.Obraz, pred);
    EXPECT_EQ(Ukazane(10, 20), QColor(Qt::blue)) << "the frame lies inside the area";
    EXPECT_EQ(Ukazane(11, 20), QColor(Qt::blue)) << "two pixels wide";
    EXPECT_EQ(Ukazane(20, 20), QColor(Qt::white)) << "not filled";
    EXPECT_EQ(Ukazane(9, 20), QColor(Qt::white));

    // Set again under the same key it moves; none takes it away.
    obraz.NastavZnacku(1, Ram({50, 10, 25, 25}, Qt::blue));
    EXPECT_EQ(Ukazane(10, 20), QColor(Qt::white));
    EXPECT_EQ(Ukazane(50, 20), QColor(Qt::blue));
    obraz.NastavZnacku(1, std::nullopt);
    EXPECT_EQ(Ukazane(50, 20), QColor(Qt::white));
    EXPECT_FALSE(obraz.Znacka(1).has_value());
    EXPECT_EQ(obraz.Platno.Obraz, pred);
}

TEST_F(Znacky, DrawingTakesAwayOnlyTheMarksMeantToLastUntilThen) {
    TImage::TZnacka rada = Ram({10, 10, 25, 25}, Qt::green, true);
    rada.Vypln = QColor(0, 255, 0);
    obraz.NastavZnacku(2, rada);
    obraz.NastavZnacku(1, Ram({50, 10, 25, 25}, Qt::black));
    EXPECT_EQ(Ukazane(20, 20), QColor(0, 255, 0)) << "filled";

    obraz.Platno.PeroFarba = RGB(255, 0, 0);
    obraz.Platno.MoveTo(90, 70);
    obraz.Platno.LineTo(95, 75);
    EXPECT_FALSE(obraz.Znacka(2).has_value());
    EXPECT_EQ(Ukazane(20, 20), QColor(Qt::white));
    ASSERT_TRUE(obraz.Znacka(1).has_value());
    EXPECT_EQ(Ukazane(50, 20), QColor(Qt::black));
}

} // namespace

namespace {

class ZnackySText : public Znacky {};

TEST_F(ZnackySText, ATextIsShownInTheMiddleOfItsAreaWithAHaloAndNoFrame) {
    obraz.Platno.StetecFarba = RGB(0, 0, 255);
    obraz.Platno.FillRect(0, 0, 100, 80);
    const QImage pred = obraz.Platno.Obraz.copy();
    TImage::TZnacka cislo;
    cislo.Oblast = QRect(24, 24, 24, 24);
    cislo.Farba = QColor(255, 0, 0);
    cislo.Hrubka = 0;
    cislo.Text = QStringLiteral("88");
    cislo.VelkostPisma = 12;
    obraz.NastavZnacku(7, cislo);
    const QImage ukazane = obraz.grab().toImage();
    int cervene = 0, biele = 0;
    QRect kde;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 100; ++x) {
            const QColor c = ukazane.pixelColor(x, y);
            // The glyphs' edges are smoothed: red enough counts.
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80) {
                ++cervene;
                kde |= QRect(x, y, 1, 1);
            }
            if (c.red() > 200 && c.green() > 200 && c.blue() > 200) ++biele;
        }
    EXPECT_GT(cervene, 10) << "the digits";
    EXPECT_GT(biele, cervene / 2) << "the halo";
    EXPECT_TRUE(QRect(24, 24, 24, 24).contains(kde)) << "inside its area";
    EXPECT_LT(std::abs(kde.center().x() - 36), 3) << "in the middle";
    EXPECT_LT(std::abs(kde.center().y() - 36), 3);
    EXPECT_EQ(ukazane.pixelColor(24, 24), QColor(0, 0, 255)) << "no frame";
    EXPECT_EQ(obraz.Platno.Obraz, pred);
}

TEST_F(ZnackySText, AnEllipseLeavesTheCornersOfItsArea) {
    TImage::TZnacka bodka;
    bodka.Oblast = QRect(10, 10, 8, 8);
    bodka.Farba = Qt::white;
    bodka.Hrubka = 1;
    bodka.Vypln = Qt::black;
    bodka.Elipsa = true;
    obraz.NastavZnacku(4, bodka);
    EXPECT_EQ(Ukazane(13, 13), QColor(Qt::black)) << "filled";
    EXPECT_EQ(Ukazane(10, 10), QColor(Qt::white)) << "a corner is the picture's";
    EXPECT_EQ(Ukazane(17, 17), QColor(Qt::white));
}

TEST_F(ZnackySText, AnotherSurfaceIsShownWhileTheOwnOneKeepsWhatIsDrawnOnIt) {
    TPlatno ine(100, 80);
    ine.StetecFarba = RGB(0, 255, 0);
    ine.FillRect(0, 0, 100, 80);
    obraz.ZobrazPlatno(&ine);
    EXPECT_EQ(&obraz.Zobrazene(), &ine);
    EXPECT_EQ(Ukazane(50, 50), QColor(0, 255, 0));
    obraz.Platno.PeroFarba = RGB(255, 0, 0);
    obraz.Platno.PeroSirka = 5;
    obraz.Platno.MoveTo(40, 40);
    obraz.Platno.LineTo(60, 40);
    EXPECT_EQ(Ukazane(50, 40), QColor(0, 255, 0)) << "the own surface is not shown";
    ine.PeroFarba = RGB(0, 0, 0);
    ine.MoveTo(10, 70);
    ine.LineTo(90, 70);
    ine.Prekresli();
    EXPECT_EQ(Ukazane(50, 70), QColor(Qt::black)) << "the shown surface repaints the control";
    obraz.ZobrazPlatno(nullptr);
    EXPECT_EQ(Ukazane(50, 40), QColor(255, 0, 0)) << "the own surface with what was drawn meanwhile";
    EXPECT_EQ(Ukazane(50, 70), QColor(Qt::white));
    EXPECT_FALSE(ine.PriZmene) << "the other surface no longer reaches the control";
}

} // namespace
