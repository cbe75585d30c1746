#include "ui/Prekrytia.h"

#include "base/Konstanty.h"
#include "partia/Pozicia.h"
#include "settings/Doplnky.h"
#include "ui/Analyza.h"
#include "ui/HodinyHry.h"
#include "ui/MainUnit.h"
#include "ui/PomocHracovi.h"
#include "ui/PravidlaHry.h"
#include "ui/Prehravanie.h"
#include "ui/Super.h"

#include <QLabel>
#include <QString>
#include <algorithm>
#include <cmath>
#include <set>

namespace prekrytia {
namespace {

using TPolozky = std::vector<TPolozka>;

// Four digits still fit a cell.
int VelkostPisma(size_t cislo) {
    return cislo < 100 ? 11 : cislo < 1000 ? 10 : 8;
}

// The relative luminance of a colour as the web's contrast rules define it.
double Jas(const QColor& c) {
    auto zlozka = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * zlozka(c.red()) + 0.7152 * zlozka(c.green()) + 0.0722 * zlozka(c.blue());
}

void Cisla(const THra& hra, TPolozky& p) {
    if (!Doplnky.CislaTahov) return;
    for (size_t i = 0; i < hra.Tahy.size(); ++i) {
        const THra::TTah& t = hra.Tahy[i];
        TImage::TZnacka z;
        z.Oblast = QRect(t.X * VELKOST_STVORCA, t.Y * VELKOST_STVORCA, VELKOST_STVORCA, VELKOST_STVORCA);
        const QColor symbol = hra.VratFarebnost() ? NaQColor(hra.VratFarbu(t.Strana)) : QColor(Qt::black);
        std::tie(z.Farba, z.Obrys) = FarbyCisla(symbol);
        z.Hrubka = 0;
        z.Text = QString::number(i + 1);
        z.VelkostPisma = VelkostPisma(i + 1);
        p.push_back({ZNACKA_CISLO + static_cast<int>(i), z});
    }
}

void PoslednyTah(const THra& hra, TPolozky& p) {
    if (!Doplnky.PoslednyTah || hra.Tahy.empty()) return;
    const THra::TTah& t = hra.Tahy.back();
    // A bold frame around the cell in a colour no symbol's default has, seen from across the room;
    // the stone inside stays whole.
    TImage::TZnacka z;
    z.Oblast = OblastPolicka({t.X, t.Y}).adjusted(1, 1, -1, -1);
    z.Farba = QColor(255, 120, 0);
    z.Hrubka = 2;
    p.push_back({ZNACKA_POSLEDNY_TAH, z});
}

// The columns' letters along the top and bottom rows, the rows' numbers along the left and right
// columns, small and grey in the cells' corners, as position strings write them.
void Suradnice(const THra& hra, TPolozky& p) {
    if (!Doplnky.Suradnice) return;
    const int32_t stlpcov = hra.PocetStlpcov(), riadkov = hra.PocetRiadkov();
    int kluc = ZNACKA_SURADNICA;
    auto text = [&](QRect oblast, const QString& t, Qt::Alignment kde) {
        TImage::TZnacka z;
        z.Oblast = oblast;
        z.Farba = QColor(90, 90, 90);
        z.Hrubka = 0;
        z.Text = t;
        z.VelkostPisma = 9;
        z.Tucne = false;
        z.Zarovnanie = kde;
        p.push_back({kluc++, z});
    };
    const int v = VELKOST_STVORCA;
    for (int32_t x = 0; x < stlpcov; ++x) {
        const QString nazov = QString::fromStdString(partia::NazovStlpca(x));
        text(QRect(x * v + 1, 1, v - 1, v / 2), nazov, Qt::AlignTop | Qt::AlignHCenter);
        text(QRect(x * v + 1, (riadkov - 1) * v + v / 2, v - 1, v / 2), nazov, Qt::AlignBottom | Qt::AlignHCenter);
    }
    for (int32_t y = 0; y < riadkov; ++y) {
        const QString cislo = QString::number(y + 1);
        text(QRect(1, y * v + 1, v / 2 + 2, v - 1), cislo, Qt::AlignLeft | Qt::AlignVCenter);
        text(QRect((stlpcov - 1) * v + v / 2 - 2, y * v + 1, v / 2 + 2, v - 1), cislo, Qt::AlignRight | Qt::AlignVCenter);
    }
}

// The level against the computer, the rule and the clock, beside the score while a board is played.
void StavHry(const THra&, TPolozky& p) {
    if (!MainForm || !MainForm->LabelBodyX->isVisible() || prehravanie::Aktivne()) return;
    std::string text;
    auto pridaj = [&](const std::string& cast) {
        if (cast.empty()) return;
        if (!text.empty()) text += " · ";
        text += cast;
    };
    if (TypHry == 1) pridaj(super::NazovUrovne());
    pridaj(pravidla_hry::Popis());
    pridaj(hodiny_hry::Popis());
    if (text.empty()) return;
    const QLabel& x = *MainForm->LabelBodyX;
    TImage::TZnacka z;
    z.Oblast = QRect(hodiny_hry::ZA_SKORE + hodiny_hry::SIRKA + 6, x.y(), 260, x.height());
    z.Farba = QColor(40, 40, 40);
    z.Hrubka = 0;
    z.Text = QString::fromStdString(text);
    z.VelkostPisma = 13;
    z.Zarovnanie = Qt::AlignLeft | Qt::AlignVCenter;
    p.push_back({ZNACKA_STAV, z});
}

using TZdroj = void (*)(const THra&, TPolozky&);
// Every source of items, in no particular order: the keys decide what lies over what.
const TZdroj ZDROJE[] = {
    Cisla,
    PoslednyTah,
    Suradnice,
    StavHry,
    pravidla_hry::Prekrytia,
    [](const THra&, TPolozky& p) { prehravanie::Prekrytia(p); },
    [](const THra&, TPolozky& p) { hodiny_hry::Prekrytia(p); },
    [](const THra&, TPolozky& p) { analyza::Prekrytia(p); },
};

// The keys shown now, so that those no longer listed go.
std::set<int> Ukazane;

} // namespace

std::pair<QColor, QColor> FarbyCisla(const QColor& symbol) {
    // The contrast against white and black: (L1 + 0.05) / (L2 + 0.05). One of the two is always at
    // least 4.58, the square root of 21.
    const double jas = Jas(symbol);
    const double sBielou = 1.05 / (jas + 0.05);
    const double sCiernou = (jas + 0.05) / 0.05;
    const QColor biela(255, 255, 255), cierna(0, 0, 0);
    return sBielou >= sCiernou ? std::pair(biela, cierna) : std::pair(cierna, biela);
}

void Obnov() {
    if (!MainForm || !MainForm->ImagePlocha) return;
    TImage& plocha = *MainForm->ImagePlocha;
    const THra* hra = prehravanie::Zobrazena();
    TPolozky polozky;
    if (hra)
        for (TZdroj zdroj : ZDROJE) zdroj(*hra, polozky);
    std::set<int> nove;
    for (const TPolozka& p : polozky) {
        plocha.NastavZnacku(p.Kluc, p.Znacka);
        nove.insert(p.Kluc);
    }
    for (int kluc : Ukazane)
        if (!nove.count(kluc)) plocha.NastavZnacku(kluc, std::nullopt);
    Ukazane = std::move(nove);
}

} // namespace prekrytia
