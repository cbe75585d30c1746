#include "ui/PravidlaHry.h"

#include "base/Hlasky.h"
#include "base/Konstanty.h"
#include "settings/Doplnky.h"
#include "ui/MainUnit.h"
#include "ui/Ovladanie.h"
#include "ui/PomocHracovi.h"
#include "ui/Prehravanie.h"
#include "ui/Prekrytia.h"
#include "ui/Super.h"
#include "ui/Swap2.h"
#include "widgets/TImage.h"

#include <QLabel>

namespace pravidla_hry {
namespace {

using pravidla::TPravidlo;

void Zvol(TPravidlo P) {
    if (Doplnky.Pravidlo == P) return;
    Doplnky.Pravidlo = P;
    if (!UlozDoplnky(SUBOR_S_DOPLNKAMI)) hlasky::Varovanie(NEULOZENE);
}

} // namespace

TPravidlo PravidloNovejPlochy() {
    return TypHry == 3 ? TPravidlo::Volne : Doplnky.Pravidlo;
}

void PridajPolozky() {
    struct TVolba {
        const char* Text;
        Qt::Key Klaves;
        TPravidlo Pravidlo;
    };
    const TVolba volby[] = {
        {VOLNE, Qt::Key_F5, TPravidlo::Volne},
        {STANDARD, Qt::Key_F6, TPravidlo::Standard},
        {RENJU, Qt::Key_F7, TPravidlo::Renju},
    };
    std::vector<ovladanie::TPolozka> polozky;
    const QString ponuka = QString::fromUtf8(PONUKA);
    for (const TVolba& v : volby) {
        const TPravidlo p = v.Pravidlo;
        polozky.push_back({QString::fromUtf8(v.Text), QKeySequence(Qt::SHIFT | v.Klaves), [] { return true; },
                           [] { return TypHry != 3; }, [p] { Zvol(p); }, ponuka,
                           [p] { return Doplnky.Pravidlo == p; }, true});
    }
    polozky.push_back({QString::fromUtf8(swap2::PREPINAC), QKeySequence(Qt::SHIFT | Qt::Key_F8), [] { return true; },
                       [] { return TypHry != 3; },
                       [] {
                           Doplnky.Swap2 = !Doplnky.Swap2;
                           if (!UlozDoplnky(SUBOR_S_DOPLNKAMI)) hlasky::Varovanie(NEULOZENE);
                       },
                       ponuka, [] { return Doplnky.Swap2; }});
    // While connected the submenu says why its choices do nothing.
    polozky.push_back({QString::fromUtf8(V_SIETI), {}, [] { return TypHry == 3; }, [] { return false; }, [] {},
                       ponuka});
    ovladanie::PridajPolozky(std::move(polozky));
}

std::string Popis() {
    if (!Hra || TypHry == 3 || Hra->Pravidlo == TPravidlo::Volne) return {};
    return Hra->Pravidlo == TPravidlo::Renju ? STITOK_RENJU : STITOK_STANDARD;
}

void ObnovStitok() {
    prekrytia::Obnov();
    swap2::ObnovRiadok();
}

bool OdmietniTah(int32_t X, int32_t Y) {
    if (!Hra->HraSa || Hra->Mriezka[static_cast<size_t>(X)][static_cast<size_t>(Y)].has_value() ||
        !Hra->JeZakazany(X, Y))
        return false;
    hlasky::Informacia(ZAKAZANY_TAH);
    return true;
}

void Prekrytia(const THra& Zobrazena, std::vector<prekrytia::TPolozka>& Polozky) {
    // A finished board shows none. In a replay nobody plays: X to move in the position shown is
    // enough, whoever the person is in the game behind it (the swap2 opening's free stones are too
    // few for X to have a forbidden cell). In the game itself only while a person is to play X: the
    // computer's own turn and the swap2 opening's placing show none.
    if (!Zobrazena.HraSa || !Zobrazena.NaTahu) return;
    if (!prehravanie::Aktivne()) {
        if (swap2::Prebieha() || TypHry == 3) return;
        if (TypHry == 1 && (!MojSymbol || super::Premysla())) return;
    }
    const std::vector<POINT> zakazane = Zobrazena.ZakazanePolicka();
    for (size_t i = 0; i < zakazane.size(); ++i) {
        const POINT b = zakazane[i];
        // A small dark red square in the middle of the cell, which no symbol of the game looks like.
        TImage::TZnacka z;
        z.Oblast = QRect(b.X * VELKOST_STVORCA + 7, b.Y * VELKOST_STVORCA + 7, 10, 10);
        z.Farba = QColor(170, 0, 0);
        z.Hrubka = 2;
        z.Vypln = QColor(230, 90, 90, 140);
        Polozky.push_back({ZNACKA_ZAKAZANE + static_cast<int>(i), z});
    }
}

} // namespace pravidla_hry
