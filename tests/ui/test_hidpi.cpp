// The windows on a HiDPI screen (Qt scaled by 2, as with QT_SCALE_FACTOR=2): the same window and
// board geometry as at ratio 1, the board kept and shown at device resolution, pixel for pixel, and
// the picture buttons and the icon taken from the pictures drawn twice as fine.

#include "OknaFixture.h"
#include "base/Konstanty.h"
#include "core/HraUnit.h"
#include "render/Obrazky.h"
#include "ui/OhreUnit.h"
#include "settings/Doplnky.h"
#include "ui/Partie.h"
#include "ui/PomocHracovi.h"
#include "ui/Prekrytia.h"
#include "ui/Prehravanie.h"
#include "widgets/TTlacidlo.h"

#include <QApplication>
#include <QLabel>

namespace {

class HiDpiOkna : public OknaTest {};

TEST_F(HiDpiOkna, TheScreenHasTwoDevicePixelsToAPixel) {
    ASSERT_EQ(qApp->devicePixelRatio(), 2.0) << "the test's main() asks Qt to scale by 2";
    EXPECT_EQ(MainForm->devicePixelRatio(), 2);
}

TEST_F(HiDpiOkna, TheBoardHasItsSizeInPixelsAndTwiceAsManyDevicePixels) {
    EXPECT_EQ(MainForm->size(), QSize(720, 552));
    const TPlatno& platno = MainForm->ImagePlocha->Platno;
    EXPECT_EQ(platno.Pomer, 2);
    // The board image reaches two pixels below the window, as at ratio 1.
    EXPECT_EQ(MainForm->ImagePlocha->size(), QSize(720, 554));
    EXPECT_EQ(QSize(platno.Sirka(), platno.Vyska()), MainForm->ImagePlocha->size());
    EXPECT_EQ(platno.Obraz.size(), QSize(1440, 1108));
}

// The control shows the surface's device pixels one for one: what the screen gets is the picture.
TEST_F(HiDpiOkna, TheBoardIsShownDevicePixelForDevicePixel) {
    ZacniHru(2, TVelkost::Mala, true);
    KlikNaPolicko(3, 4);
    KlikNaPolicko(5, 4);
    ASSERT_TRUE(Hra->Mriezka[3][4].has_value()) << "a click lands in the cell it lands in at ratio 1";
    ASSERT_TRUE(Hra->Mriezka[5][4].has_value());
    // Without the overlays over it (the last move's mark is on by default).
    Doplnky.PoslednyTah = false;
    prekrytia::Obnov();
    const QImage obrazovka = MainForm->ImagePlocha->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage platno = MainForm->ImagePlocha->Platno.Obraz.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(obrazovka.size(), platno.size());
    EXPECT_EQ(obrazovka, platno);
}

// Every button of the menu, in its normal and its hover look.
TEST_F(HiDpiOkna, PictureButtonsShowTheFinePicturesAtTheSizeOfTheNormalOnes) {
    const std::pair<TTlacidlo*, const char*> tlacidla[] = {{TlJedenHrac, "jeden_hrac"},
                                                           {TlDvajaHraci, "dvaja_hraci"},
                                                           {TlSietovaHra, "sietova_hra"},
                                                           {TlNastavenia, "nastavenia"},
                                                           {TlOhre, "o_hre"},
                                                           {TlKoniec, "koniec"}};
    auto ukazuje = [](TTlacidlo* tlacidlo, const std::string& meno) {
        const QImage& ukazany = tlacidlo->Image->Platno.Obraz;
        EXPECT_EQ(ukazany.devicePixelRatio(), 2.0) << meno;
        EXPECT_EQ(ukazany.convertToFormat(QImage::Format_ARGB32),
                  obrazky::Nacitaj(meno, 2).convertToFormat(QImage::Format_ARGB32))
            << meno;
    };
    for (auto [tlacidlo, meno] : tlacidla) {
        ASSERT_TRUE(tlacidlo->Image->isVisible()) << meno;
        EXPECT_EQ(tlacidlo->Image->size(), obrazky::Nacitaj(meno).size()) << meno;
        ukazuje(tlacidlo, meno);
        tlacidlo->Hover();
        ukazuje(tlacidlo, std::string(meno) + "_nad");
        tlacidlo->Left();
    }
}

TEST_F(HiDpiOkna, TheAboutBoxShowsTheIconDrawnAtTwiceItsSize) {
    OhreForm->show();
    const QPixmap ikona = OhreForm->ImageIkona->pixmap();
    EXPECT_EQ(ikona.devicePixelRatio(), 2.0);
    EXPECT_EQ(ikona.size(), QSize(96, 96));
    EXPECT_EQ(ikona.toImage().convertToFormat(QImage::Format_ARGB32),
              QImage(QStringLiteral(":/obrazky/ikona96.png")).convertToFormat(QImage::Format_ARGB32));
    OhreForm->hide();
}

// A replayed board is drawn at device resolution too, every move's device pixels as played.
TEST_F(HiDpiOkna, AReplayedBoardIsTheBoardAsPlayedDevicePixelForDevicePixel) {
    ZacniHru(2, TVelkost::Mala, false);
    Hra->NastavKrivost(true);
    std::vector<QImage> obrazy{MainForm->ImagePlocha->Platno.Obraz.copy()};
    auto predosly = Hra->PoZmeneTahov;
    Hra->PoZmeneTahov = [&, predosly] {
        if (predosly) predosly();
        obrazy.resize(Hra->Tahy.size() + 1);
        obrazy.back() = MainForm->ImagePlocha->Platno.Obraz.copy();
    };
    for (const POINT& b : {POINT{3, 3}, POINT{4, 3}, POINT{3, 4}, POINT{4, 4}, POINT{3, 5}, POINT{4, 5},
                           POINT{3, 6}, POINT{4, 6}, POINT{3, 7}, POINT{9, 9}})
        KlikNaPolicko(b.X, b.Y);
    ASSERT_EQ(Hra->PoslednaPatka, 9u);
    partie::Prehraj();
    ASSERT_TRUE(prehravanie::Aktivne());
    const TPlatno& prehravana = MainForm->ImagePlocha->Zobrazene();
    EXPECT_EQ(prehravana.Pomer, 2);
    for (size_t k = obrazy.size(); k-- > 0;) {
        prehravanie::Na(k);
        EXPECT_TRUE(prehravana.Obraz == obrazy[k]) << "move " << k;
    }
    prehravanie::Na(obrazy.size() - 1);
    // Without the overlays over it: the last move's mark (on by default) and the replay's banner.
    Doplnky.PoslednyTah = false;
    MainForm->ImagePlocha->NastavZnacku(ZNACKA_PREHRAVANIE, std::nullopt);
    MainForm->ImagePlocha->NastavZnacku(ZNACKA_POSLEDNY_TAH, std::nullopt);
    const QImage obrazovka = MainForm->ImagePlocha->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(obrazovka, prehravana.Obraz.convertToFormat(QImage::Format_RGB32));
    prehravanie::Skonci();
}

} // namespace

// Qt takes its scale factor when the application object is made.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication aplikacia(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
