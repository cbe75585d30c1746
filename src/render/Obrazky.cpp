#include "render/Obrazky.h"

#include <QBuffer>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <map>
#include <png.h>
#include <stdexcept>

namespace {

constexpr std::array<const char*, 31> MENA = {
    "pozadie1",        "pozadie2",    "pozadie3",        "pozadie4",    "pozadie5",        "pozadie6",
    "pozadie7",        "pozadie8",    "pozadie9",        "dvaja_hraci", "dvaja_hraci_nad", "jeden_hrac",
    "jeden_hrac_nad",  "koniec",      "koniec_nad",      "nastavenia",  "nastavenia_nad",  "nova_plocha",
    "nova_plocha_nad", "o_hre",       "o_hre_nad",       "odpojit_sa",  "odpojit_sa_nad",  "sietova_hra",
    "sietova_hra_nad", "skoncit_hru", "skoncit_hru_nad", "spustit_hru", "spustit_hru_nad", "chat",
    "chat_nad"};

std::vector<obrazky::TZaznam>& Sklad() {
    static std::vector<obrazky::TZaznam> sklad;
    return sklad;
}

// The decoded pictures, by the index of their entries, as they are and twice as fine; null until
// first asked for.
std::vector<std::array<QImage, 2>>& Obrazy() {
    static std::vector<std::array<QImage, 2>> obrazy;
    return obrazy;
}

QByteArray Subor(const QString& cesta) {
    const QResource zdroj(cesta);
    if (!zdroj.isValid()) throw std::runtime_error("chýba zdroj " + cesta.toStdString());
    // The bytes stay where the program holds them, unless they were compressed: no copy on the heap,
    // and no page of a picture is touched before it is decoded.
    if (zdroj.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char*>(zdroj.data()), zdroj.size());
    return zdroj.uncompressedData();
}

// The icon's pictures, each decoded when something first asks for its size (Qt's own icon decodes
// every file it is given at once). At start-up the window needs none or a few small ones, and the
// eight together cost as much to decode as all the other pictures shown.
class TIkona : public QIconEngine {
  public:
    QSize actualSize(const QSize& velkost, QIcon::Mode, QIcon::State) override {
        const int n = Najblizsia(velkost);
        return QSize(n, n).scaled(velkost, Qt::KeepAspectRatio);
    }
    // One picture for every mode: the window's icon is never shown disabled.
    QPixmap pixmap(const QSize& velkost, QIcon::Mode, QIcon::State) override {
        const QPixmap obraz = Obraz(Najblizsia(velkost));
        if (obraz.size() == velkost) return obraz;
        return obraz.scaled(velkost, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    void paint(QPainter* p, const QRect& oblast, QIcon::Mode rezim, QIcon::State stav) override {
        const qreal pomer = p->device()->devicePixelRatioF();
        const QPixmap obraz = pixmap(oblast.size() * pomer, rezim, stav);
        p->drawPixmap(oblast, obraz);
    }
    // The sizes a window shows its icon at, on a screen of either ratio (an X window hands every one
    // of them to the window manager, decoded); a larger one is drawn when asked for all the same.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> velkosti;
        for (int n : obrazky::VELKOSTI_IKONY)
            if (n <= obrazky::NAJVACSIA_IKONA_OKNA) velkosti.append(QSize(n, n));
        return velkosti;
    }
    QIconEngine* clone() const override { return new TIkona(*this); }
    QString key() const override { return QStringLiteral("trelun-ikona"); }

  private:
    // The smallest size drawn that is at least as large as asked, else the largest.
    static int Najblizsia(const QSize& velkost) {
        const int chcem = std::max(velkost.width(), velkost.height());
        for (int n : obrazky::VELKOSTI_IKONY)
            if (n >= chcem) return n;
        return std::end(obrazky::VELKOSTI_IKONY)[-1];
    }
    QPixmap Obraz(int n) {
        QPixmap& obraz = Obrazy[n];
        if (obraz.isNull())
            obraz = QPixmap::fromImage(
                obrazky::DekodujPng(Subor(QStringLiteral(":/obrazky/ikona%1.png").arg(n))));
        return obraz;
    }
    std::map<int, QPixmap> Obrazy;
};

} // namespace

void InicializujObrazky() {
    if (!Sklad().empty()) return;
    // The resources live in a static library, whose registration the linker would otherwise drop.
    Q_INIT_RESOURCE(obrazky);
    for (const char* meno : MENA)
        Sklad().push_back({meno, "PNG", Subor(QStringLiteral(":/obrazky/%1.png").arg(QLatin1String(meno))),
                           Subor(QStringLiteral(":/obrazky/%1@2x.png").arg(QLatin1String(meno)))});
    Obrazy().resize(Sklad().size());
}

namespace obrazky {

// A lookup before start-up filled the store (a test, a tool) fills it first.
const std::vector<TZaznam>& Zaznamy() {
    InicializujObrazky();
    return Sklad();
}

const TZaznam& Najdi(const std::string& meno) {
    InicializujObrazky();
    for (const TZaznam& z : Sklad())
        if (z.Meno == meno) return z;
    throw std::out_of_range("obrázok \"" + meno + "\" nie je medzi vloženými obrázkami");
}

QImage Nacitaj(const std::string& meno, int pomer) {
    const TZaznam& z = Najdi(meno);
    // Each resolution is decoded the first time it is asked for.
    const bool jemny = pomer >= 2;
    QImage& obrazok = Obrazy()[static_cast<size_t>(&z - Sklad().data())][jemny];
    if (obrazok.isNull()) {
        const QByteArray& data = jemny ? z.Data2x : z.Data;
        obrazok = z.Typ == "PNG" ? DekodujPng(data) : QImage::fromData(data, z.Typ.c_str());
        if (obrazok.isNull()) throw std::runtime_error("obrázok \"" + meno + "\" sa nedá dekódovať");
        if (jemny) obrazok.setDevicePixelRatio(2);
    }
    return obrazok;
}

std::vector<std::string> Dekodovane() {
    std::vector<std::string> mena;
    for (size_t i = 0; i < Obrazy().size(); ++i)
        if (!Obrazy()[i][0].isNull() || !Obrazy()[i][1].isNull()) mena.push_back(Sklad()[i].Meno);
    return mena;
}

QImage DekodujPng(const QByteArray& data) {
    // Straight through libpng: Qt's reader first looks for a handler among its image plugins for
    // every picture, which cost a fifth as much as decoding the pictures shown at start-up.
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data.constData(), static_cast<size_t>(data.size())))
        return {};
    const bool alfa = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // Bytes in the order of a 32-bit pixel 0xAARRGGBB in memory; without alpha the filler is opaque,
    // as RGB32 wants it.
    png.format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage obraz(static_cast<int>(png.width), static_cast<int>(png.height),
                 alfa ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (obraz.isNull() || !png_image_finish_read(&png, nullptr, obraz.bits(),
                                                 static_cast<png_int_32>(obraz.bytesPerLine()), nullptr)) {
        png_image_free(&png);
        return {};
    }
    return obraz;
}

std::optional<QSize> VelkostPng(const QByteArray& data) {
    constexpr char PODPIS[] = "\x89PNG\r\n\x1a\n";
    constexpr qsizetype DLZKA_PODPISU = sizeof PODPIS - 1;
    // Signature, the chunk's length and type, then width and height as 31-bit big-endian numbers.
    if (data.size() < 24 || !data.startsWith(QByteArrayView(PODPIS, DLZKA_PODPISU)) ||
        data.mid(12, 4) != "IHDR")
        return std::nullopt;
    const auto w = qFromBigEndian<quint32>(data.constData() + 16);
    const auto h = qFromBigEndian<quint32>(data.constData() + 20);
    constexpr quint32 NAJVIAC = 0x7fffffff;
    if (w == 0 || h == 0 || w > NAJVIAC || h > NAJVIAC) return std::nullopt;
    return QSize(static_cast<int>(w), static_cast<int>(h));
}

QSize Velkost(const std::string& meno) {
    const TZaznam& z = Najdi(meno);
    // Read straight from the header: an image reader would first find and load its handler, which
    // cost as much as a fifth of decoding the pictures the window shows at start-up.
    if (z.Typ == "PNG")
        if (const auto velkost = VelkostPng(z.Data)) return *velkost;
    QBuffer data;
    data.setData(z.Data);
    QImageReader citac(&data, z.Typ.c_str());
    const QSize velkost = citac.size();
    if (!velkost.isValid()) throw std::runtime_error("obrázok \"" + meno + "\" nemá čitateľnú hlavičku");
    return velkost;
}

QIcon Ikona() {
    InicializujObrazky();
    return QIcon(new TIkona);
}

} // namespace obrazky
