// The built-in pictures (names, order, sizes, channels, grid rows, transparency) and the picture
// buttons that show them.

#include "render/Obrazky.h"
#include "widgets/TImage.h"
#include "widgets/TTlacidlo.h"

#include <QFile>
#include <QtEndian>
#include <array>
#include <gtest/gtest.h>

namespace {

// Checks a store of PNG pictures against fixed tables and against Qt's own PNG reader, then an
// image control whose button swaps two of those pictures. The tables here hold the expected
// values: names in order, then button widths. Fixtures derived from Obrazky fill the store first;
// tests then take raw bytes from Najdi and Zaznamy, decoded images from Nacitaj and sizes from
// Velkost. The last tests drive TTlacidlo through Hover and Left and compare what the control's
// surface holds.
const std::vector<std::string> MENA = {
    "pozadie1",        "pozadie2",    "pozadie3",        "pozadie4",    "pozadie5",        "pozadie6",
    "pozadie7",        "pozadie8",    "pozadie9",        "dvaja_hraci", "dvaja_hraci_nad", "jeden_hrac",
    "jeden_hrac_nad",  "koniec",      "koniec_nad",      "nastavenia",  "nastavenia_nad",  "nova_plocha",
    "nova_plocha_nad", "o_hre",       "o_hre_nad",       "odpojit_sa",  "odpojit_sa_nad",  "sietova_hra",
    "sietova_hra_nad", "skoncit_hru", "skoncit_hru_nad", "spustit_hru", "spustit_hru_nad", "chat",
    "chat_nad"};

// Width in pixels of each button's normal picture; the height is 32 for all of them. A name listed
// here must also have a twin ending in _nad, so the 11 names stand for 22 pictures, which with the
// 9 backgrounds make the 31 of MENA.
const std::vector<std::pair<std::string, int>> SIRKY_TLACIDIEL = {
    {"jeden_hrac", 120},  {"dvaja_hraci", 140}, {"sietova_hra", 140}, {"nastavenia", 125},
    {"o_hre", 65},        {"koniec", 77},       {"chat", 55},         {"odpojit_sa", 140},
    {"spustit_hru", 140}, {"nova_plocha", 140}, {"skoncit_hru", 140}};

// Bit depth and colour type from the PNG header: 2 is RGB, 6 is RGB with alpha.
std::pair<int, int> HlavickaPng(const QByteArray& data) {
    // A PNG opens with an 8-byte signature, then the header chunk: length at 8, type at 12, width
    // at 16, height at 20, bit depth at 24 and colour type at 25. The expectations do not stop the
    // function, so the caller must pass at least 26 bytes.
    EXPECT_TRUE(data.startsWith("\x89PNG\r\n\x1a\n"));
    EXPECT_EQ(data.mid(12, 4), QByteArray("IHDR"));
    return {static_cast<uint8_t>(data[24]), static_cast<uint8_t>(data[25])};
}

// Derived suites inherit this setup, and googletest runs it once for each suite, so the
// initialisation has to bear being called again in the same process.
class Obrazky : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { InicializujObrazky(); }
};

TEST_F(Obrazky, TheStoreHoldsTheThirtyOnePicturesInTheirOrderAsPng) {
    InicializujObrazky(); // a second call changes nothing
    std::vector<std::string> mena;
    for (const auto& z : obrazky::Zaznamy()) {
        mena.push_back(z.Meno);
        EXPECT_EQ(z.Typ, "PNG") << z.Meno;
        EXPECT_FALSE(obrazky::Nacitaj(z.Meno).isNull()) << z.Meno;
    }
    EXPECT_EQ(mena, MENA);
}

TEST_F(Obrazky, AnUnknownNameIsAnError) {
    // The numbers just outside 1 to 9, a wrong case, the empty name, and the stem of the icon
    // files, which are resources and not store entries.
    for (const char* meno : {"pozadie0", "pozadie10", "Koniec", "", "ikona"}) {
        EXPECT_THROW(obrazky::Nacitaj(meno), std::out_of_range) << meno;
        EXPECT_THROW(obrazky::Najdi(meno), std::out_of_range) << meno;
        EXPECT_THROW(obrazky::Velkost(meno), std::out_of_range) << meno;
    }
}

// A picture is decoded once and kept: every later lookup shares the same pixels. Its size is known
// from the header alone.
TEST_F(Obrazky, EachPictureIsDecodedOnceAndItsSizeIsKnownBeforehand) {
    for (const std::string& meno : MENA) {
        const QSize velkost = obrazky::Velkost(meno);
        const QImage prvy = obrazky::Nacitaj(meno);
        EXPECT_EQ(velkost, prvy.size()) << meno;
        // Equal cache keys mean that two QImage objects share one block of pixels; a second
        // decoding would get a key of its own even with identical content.
        EXPECT_EQ(obrazky::Nacitaj(meno).cacheKey(), prvy.cacheKey()) << meno;
    }
    EXPECT_EQ(obrazky::Dekodovane(), MENA);
}

// Our decoding must give exactly what Qt's reader makes of the same bytes, pixels and format, for
// every picture the program has; what is not a whole PNG decodes to nothing.
TEST(HlavickaObrazka, DecodesEveryPictureAsQtDoesAndRefusesBrokenData) {
    std::vector<QByteArray> subory;
    // Each record adds its normal and its fine file, so with 31 records the index printed on
    // failure is even for a normal file, odd for a fine one, and 62 or more for an icon.
    for (const auto& z : obrazky::Zaznamy()) subory.insert(subory.end(), {z.Data, z.Data2x});
    for (int n : obrazky::VELKOSTI_IKONY) {
        QFile f(QStringLiteral(":/obrazky/ikona%1.png").arg(n));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << n;
        subory.push_back(f.readAll());
    }
    for (size_t i = 0; i < subory.size(); ++i) {
        const QImage nas = obrazky::DekodujPng(subory[i]);
        const QImage qt = QImage::fromData(subory[i], "PNG");
        // Without this, two null images could compare equal and a file neither side can read would
        // pass.
        ASSERT_FALSE(qt.isNull()) << i;
        EXPECT_EQ(nas.format(), qt.format()) << i;
        EXPECT_TRUE(nas == qt) << i;
    }
    // Besides half a file and data that is no PNG, this tries the first 33 bytes, which are the 8
    // of the signature and the 25 of the header chunk with no pixel data after them, and a file
    // overwritten from the last letter of the second chunk's type onwards.
    const QByteArray png = obrazky::Najdi("koniec").Data;
    for (const QByteArray& zle : {png.left(png.size() / 2), png.left(33), QByteArray("GIF89a"), QByteArray(),
                                  QByteArray(png).replace(40, 8, QByteArray(8, '\xff'))})
        EXPECT_TRUE(obrazky::DekodujPng(zle).isNull()) << zle.size();
}

// The header read by hand must agree with what a decoder makes of it, and refuse what no decoder
// would read as a picture.
TEST(HlavickaObrazka, SizeComesFromTheHeaderChunkOrNotAtAll) {
    const QByteArray skutocny = obrazky::Najdi("pozadie2").Data;
    ASSERT_EQ(obrazky::VelkostPng(skutocny), QSize(240, 240));
    const auto zmeneny = [&](int od, QByteArray bajty) {
        return QByteArray(skutocny).replace(od, bajty.size(), bajty);
    };
    // Numbers in a PNG are big-endian: 00 00 01 2c is 256 + 44 = 300. The byte strings carry an
    // explicit length because a plain literal would end at its first zero byte. The header's
    // checksum is not recomputed, so the sizes expected here also require VelkostPng to ignore it.
    // The cut at 23 bytes lacks just the last byte of the height.
    const struct {
        const char* nazov;
        QByteArray data;
        std::optional<QSize> velkost;
    } pripady[] = {
        {"wide and short", zmeneny(16, QByteArray("\0\0\x01\x2c\0\0\0\x07", 8)), QSize(300, 7)},
        {"the largest a PNG allows", zmeneny(16, QByteArray("\x7f\xff\xff\xff\0\0\0\x01", 8)),
         QSize(0x7fffffff, 1)},
        {"cut inside the header", skutocny.left(23), std::nullopt},
        {"only the signature", skutocny.left(8), std::nullopt},
        {"empty", QByteArray(), std::nullopt},
        {"another signature", zmeneny(1, "JPG"), std::nullopt},
        {"another chunk first", zmeneny(12, "IDAT"), std::nullopt},
        {"no width", zmeneny(16, QByteArray(4, '\0')), std::nullopt},
        {"no height", zmeneny(20, QByteArray(4, '\0')), std::nullopt},
        {"width over 31 bits", zmeneny(16, QByteArray("\x80\0\0\x01", 4)), std::nullopt},
    };
    for (const auto& p : pripady) EXPECT_EQ(obrazky::VelkostPng(p.data), p.velkost) << p.nazov;
}

// The weights add up to 1, so brightness stays on the scale 0 to 255 and the margin of 10 used
// below is in those units.
double Jas(QRgb p) {
    return 0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p);
}

class ObrazokPozadia : public Obrazky, public ::testing::WithParamInterface<int> {};

TEST_P(ObrazokPozadia, IsAnOpaqueTileWithItsGridInTheLastRowAndColumnOfEverySquare) {
    const std::string meno = "pozadie" + std::to_string(GetParam());
    const auto [hlbka, typ] = HlavickaPng(obrazky::Najdi(meno).Data);
    EXPECT_EQ(hlbka, 8);
    EXPECT_EQ(typ, GetParam() == 1 ? 2 : 6);
    const QImage obraz = obrazky::Nacitaj(meno);
    ASSERT_EQ(obraz.size(), QSize(240, 240));
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 240; ++x) ASSERT_EQ(qAlpha(obraz.pixel(x, y)), 255) << x << "," << y;

    // Mean brightness of every row and column: each border line stands out darker than both its
    // neighbours (taken across the tile's edge for the last one), and no other line does.
    std::array<double, 240> riadky{}, stlpce{};
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 240; ++x) {
            riadky[y] += Jas(obraz.pixel(x, y)) / 240;
            stlpce[x] += Jas(obraz.pixel(x, y)) / 240;
        }
    for (const auto* priemery : {&riadky, &stlpce}) {
        for (int i = 0; i < 240; ++i) {
            const double okolie = std::min((*priemery)[(i + 239) % 240], (*priemery)[(i + 1) % 240]);
            if (i % 24 == 23)
                EXPECT_LT((*priemery)[i], okolie - 10) << meno << " line " << i;
            else
                EXPECT_GT((*priemery)[i], (*priemery)[(i / 24) * 24 + 23] + 10) << meno << " " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Devat, ObrazokPozadia, ::testing::Range(1, 10));

class ObrazokTlacidla : public Obrazky, public ::testing::WithParamInterface<std::pair<std::string, int>> {};

TEST_P(ObrazokTlacidla, IsBlackLetteringOnTransparencyWithAHoverOfTheSameSize) {
    const auto& [meno, sirka] = GetParam();
    const QImage normalny = obrazky::Nacitaj(meno), nad = obrazky::Nacitaj(meno + "_nad");
    EXPECT_EQ(normalny.size(), QSize(sirka, 32));
    EXPECT_EQ(nad.size(), normalny.size());
    for (const std::string& m : {meno, meno + "_nad"}) {
        const auto [hlbka, typ] = HlavickaPng(obrazky::Najdi(m).Data);
        EXPECT_EQ(hlbka, 8) << m;
        EXPECT_EQ(typ, 6) << m;
    }
    for (const QImage* obraz : {&normalny, &nad}) {
        // Counts fully transparent pixels only. Of the 120 x 32 = 3840 pixels of jeden_hrac, 2560
        // to 3456 must be clear, so both an empty and a filled picture fail.
        int priehladne = 0;
        for (int y = 0; y < obraz->height(); ++y)
            for (int x = 0; x < obraz->width(); ++x) priehladne += qAlpha(obraz->pixel(x, y)) == 0;
        const double podiel = double(priehladne) / (obraz->width() * obraz->height());
        EXPECT_GE(podiel, 2.0 / 3) << meno;
        EXPECT_LE(podiel, 9.0 / 10) << meno;
    }
    int rozdielne = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < sirka; ++x) {
            const QRgb p = normalny.pixel(x, y);
            if (qAlpha(p) > 0) {
                EXPECT_EQ(p & 0xFFFFFF, 0u) << meno << " " << x << "," << y;
            }
            rozdielne += p != nad.pixel(x, y);
        }
    EXPECT_GT(rozdielne, sirka * 32 / 10) << meno;
}

INSTANTIATE_TEST_SUITE_P(Jedenast, ObrazokTlacidla, ::testing::ValuesIn(SIRKY_TLACIDIEL));

// Each picture has a twin drawn twice as fine for HiDPI screens: the same kind of PNG, twice as many
// pixels each way, shown at the same size, and the same picture (averaged over each 2 x 2 block it
// differs from the normal one by less than 2 of 255 per channel on average).
TEST_F(Obrazky, EveryPictureHasATwinDrawnTwiceAsFine) {
    for (const auto& z : obrazky::Zaznamy()) {
        EXPECT_EQ(HlavickaPng(z.Data2x), HlavickaPng(z.Data)) << z.Meno;
        // In premultiplied form a fully transparent pixel is zero in every channel, so a colour
        // hidden under it cannot add to the difference.
        const QImage normalny = obrazky::Nacitaj(z.Meno).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage jemny = obrazky::Nacitaj(z.Meno, 2);
        EXPECT_EQ(jemny.devicePixelRatio(), 2.0) << z.Meno;
        EXPECT_EQ(jemny.deviceIndependentSize(), QSizeF(normalny.size())) << z.Meno;
        ASSERT_EQ(jemny.size(), normalny.size() * 2) << z.Meno;
        const QImage j = jemny.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        double rozdiel = 0;
        for (int y = 0; y < normalny.height(); ++y)
            for (int x = 0; x < normalny.width(); ++x) {
                const QRgb p = normalny.pixel(x, y);
                const QRgb b[] = {j.pixel(2 * x, 2 * y), j.pixel(2 * x + 1, 2 * y), j.pixel(2 * x, 2 * y + 1),
                                  j.pixel(2 * x + 1, 2 * y + 1)};
                for (int posun : {0, 8, 16, 24}) {
                    double priemer = 0;
                    for (QRgb d : b) priemer += ((d >> posun) & 0xFF) / 4.0;
                    rozdiel += std::abs(priemer - ((p >> posun) & 0xFF));
                }
            }
        rozdiel /= 4.0 * normalny.width() * normalny.height();
        EXPECT_LT(rozdiel, 2) << z.Meno;
    }
}

// Every size has its own picture, so none is scaled from another: a square with transparent
// rounded corners around opaque paper.
TEST_F(Obrazky, TheIconHasAPictureOfItsOwnForEverySize) {
    const QIcon ikona = obrazky::Ikona();
    QList<QSize> velkosti;
    for (int n : obrazky::VELKOSTI_IKONY)
        if (n <= obrazky::NAJVACSIA_IKONA_OKNA) velkosti.append(QSize(n, n));
    // Any size above NAJVACSIA_IKONA_OKNA is not announced by the icon, yet the loop below expects
    // it to be delivered at its exact size as well.
    EXPECT_EQ(ikona.availableSizes(), velkosti) << "the sizes a window offers";
    for (int n : obrazky::VELKOSTI_IKONY) {
        const QImage obraz = ikona.pixmap(QSize(n, n), 1.0).toImage();
        ASSERT_EQ(obraz.size(), QSize(n, n)) << n;
        EXPECT_TRUE(obraz.hasAlphaChannel()) << n;
        EXPECT_EQ(qAlpha(obraz.pixel(0, 0)), 0) << n;
        EXPECT_EQ(qAlpha(obraz.pixel(n / 2, n / 2)), 255) << n;
        EXPECT_EQ(obraz,
                  QImage(QStringLiteral(":/obrazky/ikona%1.png").arg(n)).convertToFormat(obraz.format()))
            << n;
    }
}

// The button gets a pointer to obraz and is a local of each test, so it is destroyed before the
// control.
class Tlacidlo : public Obrazky {
  protected:
    TImage obraz;
};

TEST_F(Tlacidlo, TakesTheSizeOfItsNormalPictureAndShowsItOnceTheControlIsShown) {
    obraz.setGeometry(16, 12, 106, 34);
    TTlacidlo tlacidlo(&obraz, "jeden_hrac", "jeden_hrac_nad");
    EXPECT_EQ(obraz.size(), QSize(120, 32));
    EXPECT_EQ(obraz.pos(), QPoint(16, 12));
    EXPECT_TRUE(obraz.Platno.Obraz.isNull()) << "a control nobody sees needs no picture yet";
    obraz.show();
    EXPECT_EQ(obraz.Platno.Obraz.convertToFormat(QImage::Format_ARGB32),
              obrazky::Nacitaj("jeden_hrac").convertToFormat(QImage::Format_ARGB32));
}

TEST_F(Tlacidlo, HoverAndLeaveSwapThePictureOnceEach) {
    obraz.show();
    TTlacidlo tlacidlo(&obraz, "koniec", "koniec_nad");
    const qint64 normalny = obraz.Platno.Obraz.cacheKey();
    tlacidlo.Left(); // never hovered: nothing to restore
    EXPECT_EQ(obraz.Platno.Obraz.cacheKey(), normalny);

    tlacidlo.Hover();
    const qint64 nad = obraz.Platno.Obraz.cacheKey();
    EXPECT_NE(nad, normalny);
    EXPECT_EQ(obraz.Platno.Obraz.convertToFormat(QImage::Format_ARGB32),
              obrazky::Nacitaj("koniec_nad").convertToFormat(QImage::Format_ARGB32));
    // An unchanged key shows that repeated calls do not redraw the surface.
    for (int i = 0; i < 5; ++i) tlacidlo.Hover(); // the mouse keeps moving over it
    EXPECT_EQ(obraz.Platno.Obraz.cacheKey(), nad);

    tlacidlo.Left();
    // The restored picture is compared by content, because drawing it again may give the surface
    // another key than it had at the start. The second Left must then leave this key alone.
    const qint64 znova = obraz.Platno.Obraz.cacheKey();
    EXPECT_EQ(obraz.Platno.Obraz.convertToFormat(QImage::Format_ARGB32),
              obrazky::Nacitaj("koniec").convertToFormat(QImage::Format_ARGB32));
    tlacidlo.Left();
    EXPECT_EQ(obraz.Platno.Obraz.cacheKey(), znova);
    EXPECT_EQ(obraz.size(), QSize(77, 32));
}

TEST_F(Tlacidlo, AnUnknownPictureNameFailsTheConstruction) {
    obraz.resize(50, 20);
    // The first case has a valid normal name and an unknown hover name. The size staying 50 x 20
    // shows that both names are looked up before the control is resized.
    EXPECT_THROW(TTlacidlo(&obraz, "koniec", "koniec_pod"), std::out_of_range);
    EXPECT_THROW(TTlacidlo(&obraz, "neznamy", "koniec_nad"), std::out_of_range);
    EXPECT_EQ(obraz.size(), QSize(50, 20));
}

} // namespace
