// The board on a HiDPI screen: at two device pixels to a pixel the painter draws at device
// resolution with the geometry it has at one, sharp (no grey) and finer than a scaled-up picture,
// and tiles the backgrounds drawn twice as fine without scaling them.

#include "Pomocky.h"
#include "base/Nahoda.h"
#include "render/Obrazky.h"
#include "render/TPlatno.h"
#include "render/TPlocha.h"

#include <functional>
#include <tuple>
#include <gtest/gtest.h>

namespace {

constexpr TFarba MODRA = 0xFF0000, CERVENA = 0x0000FF, ZLTA = 0x00FFFF, CIERNA = 0, BIELA = 0xFFFFFF;

TFarba Farba(const QImage& obraz, int x, int y) {
    const QRgb p = obraz.pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

// The device pixels that are not white, and their bounding box in device pixels.
QRect NamalovaneZariadenie(const QImage& obraz, size_t* pocet = nullptr) {
    QRect r;
    size_t n = 0;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            if (Farba(obraz, x, y) != BIELA) {
                r |= QRect(x, y, 1, 1);
                ++n;
            }
    if (pocet) *pocet = n;
    return r;
}

// A 20 x 16 board at a given ratio, with the wobble and the animation as asked.
struct Plocha {
    Plocha(int pomer, bool krivost, bool animacia) {
        platno.NastavPomer(pomer);
        plocha.VelkostX = 20;
        plocha.VelkostY = 16;
        plocha.VelkostStvorca = 24;
        plocha.NastavenieKrivosti = krivost;
        plocha.NastavenieAnimacie = animacia;
    }
    TPlatno platno{480, 384};
    TPlocha plocha{MODRA, CERVENA, ZLTA, &platno};
};

TEST(HiDpi, TheSurfaceHoldsTwiceThePixelsEachWayForTheSameSize) {
    TPlatno platno(30, 20);
    platno.NastavPomer(2);
    EXPECT_EQ(platno.Sirka(), 30);
    EXPECT_EQ(platno.Vyska(), 20);
    EXPECT_EQ(platno.Obraz.size(), QSize(60, 40));
    EXPECT_EQ(platno.Obraz.devicePixelRatio(), 2.0);
    platno.NastavVelkost(10, 12);
    EXPECT_EQ(platno.Obraz.size(), QSize(20, 24));
    EXPECT_EQ(platno.Obraz.devicePixelRatio(), 2.0);
}

TEST(HiDpi, TheGridIsSharpAndLiesOnTheSamePixelsAsAtRatioOne) {
    Plocha jedna(1, false, false), dva(2, false, false);
    jedna.plocha.VykresliMriezku();
    dva.plocha.VykresliMriezku();
    const QImage& obraz = dva.platno.Obraz;
    ASSERT_EQ(obraz.size(), QSize(960, 768));
    // Every device pixel is black or white, and each pixel's four device pixels are what the pixel
    // is at ratio one: the same lines, each exactly two device pixels wide.
    for (int y = 0; y < 384; ++y)
        for (int x = 0; x < 480; ++x) {
            const TFarba f = jedna.platno.Pixel(x, y);
            ASSERT_TRUE(f == CIERNA || f == BIELA);
            for (int d = 0; d < 4; ++d)
                ASSERT_EQ(Farba(obraz, 2 * x + d % 2, 2 * y + d / 2), f) << x << "," << y << " part " << d;
        }
    // Across a row inside a cell: the line at x = 24 is device columns 48 and 49 and nothing beside.
    for (int x = 44; x < 54; ++x) EXPECT_EQ(Farba(obraz, x, 30), x == 48 || x == 49 ? CIERNA : BIELA) << x;
}

struct Kresba {
    const char* nazov;
    bool krivost, animacia;
    std::function<void(TPlocha&)> kresli;
    TFarba farba;
};

void PrintTo(const Kresba& k, std::ostream* os) {
    *os << k.nazov;
}

class KresbaHiDpi : public ::testing::TestWithParam<Kresba> {};

// The same drawing, with the same random draws, at ratio one and two: at two it is the same shape
// (its bounding box is ratio one's doubled, each edge to within one device pixel: an edge that runs
// through pixel centres is left out at ratio one and half covered at two), holds only the pen's
// colour and white, and is finer than ratio one's picture scaled up.
TEST_P(KresbaHiDpi, DrawsAtDeviceResolutionWithTheGeometryOfRatioOne) {
    const Kresba& k = GetParam();
    Plocha jedna(1, k.krivost, k.animacia), dva(2, k.krivost, k.animacia);
    nahoda::Nasej(11);
    k.kresli(jedna.plocha);
    nahoda::Nasej(11);
    k.kresli(dva.plocha);

    size_t pixely1 = 0, pixely2 = 0;
    const QRect box1 = NamalovaneZariadenie(jedna.platno.Obraz, &pixely1);
    const QRect box2 = NamalovaneZariadenie(dva.platno.Obraz, &pixely2);
    ASSERT_FALSE(box1.isEmpty());
    EXPECT_NEAR(box2.left(), 2 * box1.left(), 1);
    EXPECT_NEAR(box2.top(), 2 * box1.top(), 1);
    EXPECT_NEAR(box2.right(), 2 * box1.right() + 1, 1);
    EXPECT_NEAR(box2.bottom(), 2 * box1.bottom() + 1, 1);
    // About four device pixels for every pixel; the edges differ a little.
    EXPECT_GT(pixely2, pixely1 * 3);
    EXPECT_LT(pixely2, pixely1 * 5);

    int ciastocne = 0; // pixels whose four device pixels are not all alike
    for (int y = box2.top(); y <= box2.bottom(); ++y)
        for (int x = box2.left(); x <= box2.right(); ++x) {
            const TFarba f = Farba(dva.platno.Obraz, x, y);
            ASSERT_TRUE(f == k.farba || f == BIELA) << x << "," << y;
            if (x % 2 == 0 && y % 2 == 0)
                ciastocne += f != Farba(dva.platno.Obraz, x + 1, y) ||
                             f != Farba(dva.platno.Obraz, x, y + 1) ||
                             f != Farba(dva.platno.Obraz, x + 1, y + 1);
        }
    EXPECT_GT(ciastocne, 0) << "the drawing is only ratio one's scaled up";
}

INSTANTIATE_TEST_SUITE_P(
    Kresby, KresbaHiDpi,
    ::testing::Values(Kresba{"X", false, false, [](TPlocha& p) { p.Kresli(3, 4, true); }, MODRA},
                      Kresba{"XKrive", true, false, [](TPlocha& p) { p.Kresli(3, 4, true); }, MODRA},
                      Kresba{"XAnimovane", true, true, [](TPlocha& p) { p.Kresli(3, 4, true); }, MODRA},
                      Kresba{"O", false, false, [](TPlocha& p) { p.Kresli(5, 2, false); }, CERVENA},
                      Kresba{"OAnimovane", true, true, [](TPlocha& p) { p.Kresli(5, 2, false); }, CERVENA},
                      Kresba{"Preskrtnutie", false, false, [](TPlocha& p) { p.Preskrtni(2, 2, 6, 6); }, ZLTA},
                      Kresba{"PreskrtnutieAnimovane", false, true,
                             [](TPlocha& p) { p.Preskrtni(2, 9, 6, 9); }, ZLTA}),
    [](const ::testing::TestParamInfo<Kresba>& i) { return std::string(i.param.nazov); });

TEST(HiDpi, BackgroundsAreTheFinePicturesTiledUnscaledOnePixelIn) {
    InicializujObrazky();
    Plocha dva(2, false, false);
    dva.plocha.VykresliPozadie(6);
    const QImage dlazdica = obrazky::Nacitaj("pozadie6", 2).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(dlazdica.size(), QSize(480, 480));
    // The tiles at pixels (1, 1) and (241, 1) start at device pixels (2, 2) and (482, 2), and their
    // device pixels land one for one, as far as the board reaches.
    for (int zaciatok : {2, 482})
        for (int y = 0; y < 480 && 2 + y < 768; y += 7)
            for (int x = 0; x < 480 && zaciatok + x < 960; x += 5)
                ASSERT_EQ(Farba(dva.platno.Obraz, zaciatok + x, 2 + y), Farba(dlazdica, x, y))
                    << x << "," << y;
}

TEST(HiDpi, AnimatedStepsAskToRepaintThePixelsTheyChanged) {
    Plocha dva(2, false, true);
    Prekreslenia prekreslenia(dva.platno);
    dva.plocha.Kresli(3, 4, true);
    ASSERT_FALSE(prekreslenia.Oblasti.empty());
    QRect spolu;
    for (const QRect& r : prekreslenia.Oblasti) spolu |= r;
    const QRect zariadenie = NamalovaneZariadenie(dva.platno.Obraz);
    // Repaints are in pixels: the pixels holding every changed device pixel, and no more.
    EXPECT_EQ(spolu, QRect(QPoint(zariadenie.left() / 2, zariadenie.top() / 2),
                           QPoint(zariadenie.right() / 2, zariadenie.bottom() / 2)));
}

TEST(HiDpi, APixelReadsAsItsTopLeftDevicePixel) {
    TPlatno platno(10, 10);
    platno.NastavPomer(2);
    platno.StetecFarba = MODRA;
    platno.FillRect(2, 3, 4, 5);
    EXPECT_EQ(platno.Pixel(2, 3), MODRA);
    EXPECT_EQ(platno.Pixel(3, 4), MODRA);
    EXPECT_EQ(platno.Pixel(4, 4), BIELA);
    EXPECT_EQ(Farba(platno.Obraz, 7, 9), MODRA);
    EXPECT_EQ(Farba(platno.Obraz, 8, 9), BIELA);
    EXPECT_EQ(platno.Pixel(10, 0), 0u); // outside
}

// A move taken back puts back the cell as it was, every device pixel of it, both symbols and a cell
// at the board's edge.
TEST(HiDpi, APieceKeptAsideComesBackDevicePixelForDevicePixel) {
    for (const auto& [x, y, kto] : {std::tuple{3, 4, false}, std::tuple{0, 0, true}, std::tuple{19, 15, false}}) {
        Plocha dva(2, true, false);
        dva.plocha.VykresliMriezku();
        const QImage pred = dva.platno.Obraz.copy();
        const auto vyrez = dva.platno.Vyrez(dva.plocha.OblastSymbolu(x, y));
        dva.plocha.Kresli(x, y, kto);
        ASSERT_NE(dva.platno.Obraz, pred) << x << "," << y;
        dva.platno.Vloz(vyrez);
        EXPECT_EQ(dva.platno.Obraz, pred) << x << "," << y;
    }
}

} // namespace
