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
