#include "render/Obrazky.h"

#include <QBuffer>
#include <QImageReader>
#include <QPixmap>
#include <QResource>
#include <array>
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
        obrazok = QImage::fromData(jemny ? z.Data2x : z.Data, z.Typ.c_str());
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

QSize Velkost(const std::string& meno) {
    const TZaznam& z = Najdi(meno);
    QBuffer data;
    data.setData(z.Data);
    QImageReader citac(&data, z.Typ.c_str());
    const QSize velkost = citac.size();
    if (!velkost.isValid()) throw std::runtime_error("obrázok \"" + meno + "\" nemá čitateľnú hlavičku");
    return velkost;
}

QIcon Ikona() {
    InicializujObrazky();
    QIcon ikona;
    // The format named: guessing it would load and ask every image plugin Qt has.
    for (int n : VELKOSTI_IKONY)
        ikona.addPixmap(QPixmap::fromImage(QImage(QStringLiteral(":/obrazky/ikona%1.png").arg(n), "PNG")));
    return ikona;
}

} // namespace obrazky
