#include "render/Obrazky.h"

#include <QFile>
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

QByteArray Subor(const QString& cesta) {
    QFile subor(cesta);
    if (!subor.open(QIODevice::ReadOnly)) throw std::runtime_error("chýba zdroj " + cesta.toStdString());
    return subor.readAll();
}

} // namespace

void InicializujObrazky() {
    if (!Sklad().empty()) return;
    // The resources live in a static library, whose registration the linker would otherwise drop.
    Q_INIT_RESOURCE(obrazky);
    for (const char* meno : MENA)
        Sklad().push_back({meno, "PNG", Subor(QStringLiteral(":/obrazky/%1.png").arg(QLatin1String(meno))),
                           Subor(QStringLiteral(":/obrazky/%1@2x.png").arg(QLatin1String(meno)))});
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
    const bool jemny = pomer >= 2;
    QImage obrazok = QImage::fromData(jemny ? z.Data2x : z.Data, z.Typ.c_str());
    if (obrazok.isNull()) throw std::runtime_error("obrázok \"" + meno + "\" sa nedá dekódovať");
    if (jemny) obrazok.setDevicePixelRatio(2);
    return obrazok;
}

QIcon Ikona() {
    InicializujObrazky();
    QIcon ikona;
    for (int n : VELKOSTI_IKONY) ikona.addFile(QStringLiteral(":/obrazky/ikona%1.png").arg(n), QSize(n, n));
    return ikona;
}

} // namespace obrazky
