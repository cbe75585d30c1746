#include "ui/Swap2.h"

#include "ai/Otvorenie.h"
#include "settings/Doplnky.h"
#include "ui/HodinyHry.h"
#include "ui/MainUnit.h"
#include "ui/Ovladanie.h"
#include "ui/Super.h"

#include <QLabel>
#include <QTimer>

namespace swap2 {
namespace {

enum class TFaza { Ziadna, Tri, Volba1, Dva, Volba2 };

struct TStav {
    TFaza Faza = TFaza::Ziadna;
    // Against the computer: whether the person opens this board (places the three stones).
    bool OtvaraClovek = true;
    // Boards opened in this game, for taking turns to open.
    int Plochy = 0;
    // Counts the openings begun, so that the computer's stones scheduled for one go with it.
    unsigned Generacia = 0;
    // What the computer chose, said until the next board.
    const char* Hlaska = nullptr;
};
TStav Stav;

bool ProtiPocitacu() {
    return TypHry == 1;
}

// Whether a person places or chooses now: with two players always; against the computer the opener
// places three and makes the last choice, the other chooses first and places two.
bool ClovekKona() {
    if (!ProtiPocitacu()) return true;
    const bool otvarajuci = Stav.Faza == TFaza::Tri || Stav.Faza == TFaza::Volba2;
    return otvarajuci == Stav.OtvaraClovek;
}

const char* Riadok() {
    const bool dvaja = !ProtiPocitacu();
    switch (Stav.Faza) {
    case TFaza::Ziadna:
        return Stav.Hlaska;
    case TFaza::Tri:
        return dvaja ? TRI_DVAJA : TRI_VY;
    case TFaza::Volba1:
        return dvaja ? VOLBA_DVAJA : VOLBA_VY;
    case TFaza::Dva:
        return dvaja ? DVA_DVAJA : DVA_VY;
    case TFaza::Volba2:
        return dvaja ? VOLBA2_DVAJA : VOLBA2_VY;
    }
    return nullptr;
}

uint8_t Poloz(POINT b) {
    return Hra->UrobTah(NaBajt(b.X, "stlpec"), NaBajt(b.Y, "riadok"));
}

// The opening is over: from here the board plays as any other, and no take-back reaches into it.
void Koniec(std::optional<bool> PocitacHraX) {
    Stav.Faza = TFaza::Ziadna;
    Hra->Otvorenie = Hra->Tahy.size();
    // The clocks stood through the opening; from here each side's own time runs.
    hodiny_hry::ZacniOdtialto();
    if (PocitacHraX) {
        MojSymbol = !*PocitacHraX;
        Stav.Hlaska = *PocitacHraX ? POCITAC_X : POCITAC_O;
        ObnovRiadok();
        // The opponent of the chosen level for the side it now plays; when it is to move, it moves.
        super::ZacniHru();
    } else {
        ObnovRiadok();
        ZobrazTah();
    }
}

void PocitacKona();

// After a stone of the opening: three placed, or five.
void Posun() {
    if (Stav.Faza == TFaza::Tri && Hra->Tahy.size() >= 3) Stav.Faza = TFaza::Volba1;
    else if (Stav.Faza == TFaza::Dva && Hra->Tahy.size() >= 5) Stav.Faza = TFaza::Volba2;
    ObnovRiadok();
    ZobrazTah();
    if (Stav.Faza != TFaza::Ziadna && !ClovekKona()) PocitacKona();
}

void PocitacKona() {
    switch (Stav.Faza) {
    case TFaza::Ziadna:
        return;
    case TFaza::Tri:
        for (const POINT& b : otvorenie::TriKamene(super::Snimka())) Poloz(b);
        break;
    case TFaza::Dva:
        for (const POINT& b : otvorenie::DvaKamene(super::Snimka())) Poloz(b);
        break;
    case TFaza::Volba1:
        switch (otvorenie::PrvaVolba(super::Snimka())) {
        case otvorenie::TVolba::HratX:
            return Koniec(true);
        case otvorenie::TVolba::HratO:
            return Koniec(false);
        case otvorenie::TVolba::DalsieDva:
            for (const POINT& b : otvorenie::DvaKamene(super::Snimka())) Poloz(b);
            Stav.Faza = TFaza::Dva;
            break;
        }
        break;
    case TFaza::Volba2:
        return Koniec(otvorenie::DruhaVolba(super::Snimka()));
    }
    Posun();
}

// A person's choice; against the computer the side taken is the person's.
void Vol(otvorenie::TVolba Volba) {
    if (Stav.Faza != TFaza::Volba1 && Stav.Faza != TFaza::Volba2) return;
    if (Volba == otvorenie::TVolba::DalsieDva) {
        if (Stav.Faza != TFaza::Volba1) return;
        Stav.Faza = TFaza::Dva;
        ObnovRiadok();
        return;
    }
    const bool clovekX = Volba == otvorenie::TVolba::HratX;
    Koniec(ProtiPocitacu() ? std::optional<bool>(!clovekX) : std::nullopt);
}

bool VolbaCloveka() {
    return (Stav.Faza == TFaza::Volba1 || Stav.Faza == TFaza::Volba2) && ClovekKona() && TypHry != 3;
}

} // namespace

void PridajPolozky() {
    ovladanie::PridajPolozky({
        {QString::fromUtf8(HRAT_X), QKeySequence(Qt::Key_X), VolbaCloveka, [] { return true; },
         [] { Vol(otvorenie::TVolba::HratX); }},
        {QString::fromUtf8(HRAT_O), QKeySequence(Qt::Key_O), VolbaCloveka, [] { return true; },
         [] { Vol(otvorenie::TVolba::HratO); }},
        {QString::fromUtf8(DALSIE_DVA), QKeySequence(Qt::Key_D), [] { return VolbaCloveka() && Stav.Faza == TFaza::Volba1; },
         [] { return true; }, [] { Vol(otvorenie::TVolba::DalsieDva); }},
    });
}

void NovaHra() {
    Stav = TStav{TFaza::Ziadna, true, 0, Stav.Generacia, nullptr};
}

void NovaPlocha() {
    ++Stav.Generacia;
    Stav.Hlaska = nullptr;
    Stav.Faza = TFaza::Ziadna;
    if (Doplnky.Swap2 && Hra->HraSa && (TypHry == 1 || TypHry == 2) && Hra->Tahy.empty()) {
        Stav.Faza = TFaza::Tri;
        Hra->NaTahu = true;
        Stav.OtvaraClovek = Stav.Plochy % 2 == 0;
        ++Stav.Plochy;
        if (!ClovekKona()) {
            // Not while the board is being laid out: whoever made it may still rub it out.
            QTimer::singleShot(0, MainForm, [g = Stav.Generacia] {
                if (g == Stav.Generacia && Stav.Faza == TFaza::Tri && Hra->HraSa && Hra->Tahy.empty() &&
                    !ClovekKona())
                    PocitacKona();
            });
        }
    }
    ObnovRiadok();
}

void Zrus() {
    ++Stav.Generacia;
    Stav.Faza = TFaza::Ziadna;
    Stav.Hlaska = nullptr;
    ObnovRiadok();
}

bool Prebieha() {
    return Stav.Faza != TFaza::Ziadna;
}

bool Klik(int32_t X, int32_t Y) {
    if (!Prebieha()) return false;
    if ((Stav.Faza == TFaza::Tri || Stav.Faza == TFaza::Dva) && ClovekKona() && Poloz({X, Y}) != 0) Posun();
    return true;
}

void ObnovRiadok() {
    if (!MainForm || !MainForm->LabelOtvorenie) return;
    QLabel* l = MainForm->LabelOtvorenie;
    const char* text = Riadok();
    const bool ukaz = text && !MainForm->LabelBodyX->isHidden() && (TypHry == 1 || TypHry == 2);
    if (ukaz) {
        l->setText(QString::fromUtf8(text));
        l->adjustSize();
    }
    l->setVisible(ukaz);
}

} // namespace swap2
