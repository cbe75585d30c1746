#include "ui/CislaTahov.h"

#include "base/Konstanty.h"
#include "settings/Doplnky.h"
#include "ui/MainUnit.h"
#include "ui/PomocHracovi.h"
#include "ui/PravidlaHry.h"
#include "ui/Prehravanie.h"
#include "widgets/TImage.h"

#include <QString>
#include <algorithm>

namespace cisla_tahov {
namespace {

// How many numbers are shown, so that those of moves taken back or rubbed out go.
size_t Ukazane = 0;

// Four digits still fit a cell.
int VelkostPisma(size_t cislo) {
    return cislo < 100 ? 11 : cislo < 1000 ? 10 : 8;
}

} // namespace

void Obnov() {
    if (!MainForm || !MainForm->ImagePlocha) return;
    TImage& plocha = *MainForm->ImagePlocha;
    const THra* hra = prehravanie::Zobrazena();
    const size_t tahov = hra ? hra->Tahy.size() : 0;

    const size_t cisel = Doplnky.CislaTahov ? tahov : 0;
    for (size_t i = 0; i < cisel; ++i) {
        const THra::TTah& t = hra->Tahy[i];
        TImage::TZnacka z;
        z.Oblast = QRect(t.X * VELKOST_STVORCA, t.Y * VELKOST_STVORCA, VELKOST_STVORCA, VELKOST_STVORCA);
        z.Farba = hra->VratFarebnost() ? NaQColor(hra->VratFarbu(t.Strana)) : QColor(Qt::black);
        z.Hrubka = 0;
        z.Text = QString::number(i + 1);
        z.VelkostPisma = VelkostPisma(i + 1);
        plocha.NastavZnacku(ZNACKA_CISLO + static_cast<int>(i), z);
    }
    for (size_t i = cisel; i < Ukazane; ++i)
        plocha.NastavZnacku(ZNACKA_CISLO + static_cast<int>(i), std::nullopt);
    Ukazane = cisel;

    std::optional<TImage::TZnacka> posledny;
    if (Doplnky.PoslednyTah && tahov > 0) {
        const THra::TTah& t = hra->Tahy.back();
        // A dot in the cell's upper left corner, where a number in its middle leaves it seen.
        posledny.emplace();
        posledny->Oblast = QRect(t.X * VELKOST_STVORCA + 1, t.Y * VELKOST_STVORCA + 1, 8, 8);
        posledny->Farba = Qt::white;
        posledny->Hrubka = 1;
        posledny->Vypln = QColor(20, 20, 20);
        posledny->Elipsa = true;
    }
    plocha.NastavZnacku(ZNACKA_POSLEDNY_TAH, posledny);
    pravidla_hry::ObnovZnacky();
}

} // namespace cisla_tahov
