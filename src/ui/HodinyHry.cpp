#include "ui/HodinyHry.h"

#include "base/Hlasky.h"
#include "settings/Doplnky.h"
#include "ui/MainUnit.h"
#include "ui/NastaveniaUnit.h"
#include "ui/Ovladanie.h"
#include "ui/PomocHracovi.h"
#include "ui/Prehravanie.h"
#include "ui/Super.h"
#include "ui/Swap2.h"
#include "ui/Texty.h"
#include "widgets/TImage.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace hodiny_hry {

std::function<hodiny::TCas()> Teraz = [] { return std::chrono::steady_clock::now(); };

namespace {

using namespace std::chrono;

// The tenths of the running clock.
constexpr int TIK_MS = 100;

struct TStav {
    hodiny::THodiny Hodiny;
    // The moves the clocks know of, with their sides.
    std::vector<bool> Tahy;
    int OtvoreneOkna = 0;
};
TStav Stav;
QPointer<QTimer> casovac;

bool HraNaJednomPocitaci() {
    return (TypHry == 1 || TypHry == 2) && Hra;
}

// The clocks run for the game's board while it is played and seen, with no box open over it; the
// swap2 opening's steps are no side's time (its stones are placed before the sides are known).
bool MajuBezat() {
    return HraNaJednomPocitaci() && Stav.Hodiny.Aktivne() && Hra->HraSa && !prehravanie::Aktivne() &&
           !swap2::Prebieha() &&
           Stav.OtvoreneOkna == 0 && MainForm && MainForm->LabelBodyX->isVisible();
}

QTimer* Casovac() {
    if (!casovac) {
        casovac = new QTimer(MainForm);
        casovac->setObjectName(QStringLiteral("CasovacHodin"));
        casovac->setTimerType(Qt::PreciseTimer);
        casovac->setInterval(TIK_MS);
        QObject::connect(casovac, &QTimer::timeout, [] { Tik(); });
    }
    return casovac;
}

const hodiny::TKontrola& Zvolena() {
    const hodiny::TKontrola* k = hodiny::Kontrola(Doplnky.Hodiny);
    return k ? *k : hodiny::Kontroly()[0];
}

// The side to move ran out: it loses the board as if the other side had made a five.
void Vyprsal(bool strana) {
    const bool vitaz = !strana;
    if (TypHry == 1) super::ZrusPremyslanie();
    ZrusRadu();
    Body[vitaz] += 1;
    ZobrazBody();
    if (Hra->ModHry) {
        // The board is finished; the side that ran out opens the next, as after a five.
        Hra->HraSa = false;
        if (TypHry == 1) super::VygumujPlochu();
        if (TypHry == 2) SkryTah();
    } else {
        // Play goes on on the same board: both sides have their time again.
        Stav.Hodiny.Zacni(Zvolena(), strana);
    }
    Obnov();
    const bool oznamovat = !NastaveniaForm || NastaveniaForm->CheckBoxVyhra->isChecked();
    if (oznamovat) {
        if (TypHry == 2)
            hlasky::Informacia(texty::CAS_HRACOVI + Hra->VratHraca(strana) + texty::CAS_VYPRSAL +
                               texty::BOD_HRACOVI_ZACIATOK + Hra->VratHraca(vitaz) + texty::BOD_HRACOVI_KONIEC);
        else if (strana == MojSymbol)
            hlasky::Informacia(texty::CAS_VAM);
        else
            hlasky::Informacia(texty::CAS_POCITACU);
    }
    // The computer, out of time on a board that goes on, is to move again.
    if (TypHry == 1 && HraNaJednomPocitaci() && Hra->HraSa && Hra->NaTahu != MojSymbol && !super::Premysla())
        super::Odpovedz(std::nullopt);
}

TImage::TZnacka Cifernik(bool strana, int y, int vyska) {
    const auto teraz = Teraz();
    const bool bezi = Stav.Hodiny.Bezia() && Stav.Hodiny.NaTahu() == strana;
    const bool naTahu = Hra->HraSa && Stav.Hodiny.NaTahu() == strana;
    TImage::TZnacka z;
    z.Oblast = QRect(ZA_SKORE, y, SIRKA, vyska);
    z.Text = QString::fromStdString(hodiny::Zapis(Stav.Hodiny.Zostava(strana, teraz)));
    z.VelkostPisma = 13;
    z.Zarovnanie = Qt::AlignCenter;
    z.Obrys = Qt::transparent;
    // The side to move's clock stands out: framed and lit while it runs, framed while it stands.
    z.Farba = naTahu ? QColor(0, 0, 0) : QColor(110, 110, 110);
    z.Hrubka = naTahu ? 1 : 0;
    z.Vypln = bezi ? QColor(255, 236, 140, 235) : QColor(255, 255, 255, naTahu ? 200 : 0);
    z.Tucne = naTahu;
    return z;
}

} // namespace

void PridajPolozky() {
    hlasky::NastavSledovanie([](bool otvorena) {
        Stav.OtvoreneOkna += otvorena ? 1 : -1;
        Obnov();
    });
    std::vector<ovladanie::TPolozka> polozky;
    const QString podponuka = QString::fromUtf8(texty::HODINY);
    for (const hodiny::TKontrola& k : hodiny::Kontroly()) {
        const std::string kluc = k.Kluc;
        const QString text =
            QString::fromUtf8(k.Minut == 0 ? std::string(texty::BEZ_HODIN) : hodiny::Popis(k));
        polozky.push_back({text, {}, [] { return true; }, [] { return TypHry != 3; },
                           [kluc] {
                               if (Doplnky.Hodiny == kluc) return;
                               Doplnky.Hodiny = kluc;
                               if (!UlozDoplnky(SUBOR_S_DOPLNKAMI)) hlasky::Varovanie(texty::NEULOZENE_DOPLNKY);
                               // A board already played keeps its clocks; a fresh one takes the new.
                               if (HraNaJednomPocitaci() && Hra->Tahy.empty()) PoZmeneTahov();
                               prekrytia::Obnov();
                           },
                           podponuka, [kluc] { return Doplnky.Hodiny == kluc; }, true});
    }
    polozky.push_back({QString::fromUtf8(texty::SIET_BEZ_HODIN), {}, [] { return TypHry == 3; },
                       [] { return false; }, [] {}, podponuka});
    ovladanie::PridajPolozky(std::move(polozky));
}

void PoZmeneTahov() {
    if (!Hra) return;
    // The opening's stones are nobody's moves: they earn no seconds, and both clocks stay full.
    if (swap2::Prebieha()) return ZacniOdtialto();
    const auto teraz = Teraz();
    const std::vector<THra::TTah>& tahy = Hra->Tahy;
    if (tahy.empty()) {
        // A new board: a fresh clock for each side under the control chosen now, none in a network game.
        Stav.Hodiny.Zacni(HraNaJednomPocitaci() ? Zvolena() : hodiny::Kontroly()[0], Hra->NaTahu);
        Stav.Tahy.clear();
    } else {
        while (Stav.Tahy.size() > tahy.size()) {
            Stav.Hodiny.Vrat(Stav.Tahy.back(), teraz);
            Stav.Tahy.pop_back();
        }
        while (Stav.Tahy.size() < tahy.size()) {
            const bool strana = tahy[Stav.Tahy.size()].Strana;
            Stav.Hodiny.Tah(strana, teraz);
            Stav.Tahy.push_back(strana);
        }
    }
    Obnov();
}

void ZacniOdtialto() {
    if (!Hra) return;
    Stav.Hodiny.Zacni(HraNaJednomPocitaci() ? Zvolena() : hodiny::Kontroly()[0], Hra->NaTahu);
    Stav.Tahy.clear();
    for (const THra::TTah& t : Hra->Tahy) Stav.Tahy.push_back(t.Strana);
    Obnov();
    prekrytia::Obnov();
}

void Obnov() {
    const auto teraz = Teraz();
    if (MajuBezat()) {
        Stav.Hodiny.Spusti(teraz);
        Casovac()->start();
    } else {
        Stav.Hodiny.Zastav(teraz);
        if (casovac) casovac->stop();
    }
}

void Tik() {
    Obnov();
    if (Stav.Hodiny.Bezia())
        if (const std::optional<bool> strana = Stav.Hodiny.Vyprsal(Teraz())) Vyprsal(*strana);
    prekrytia::Obnov();
}

std::string Popis() {
    if (!HraNaJednomPocitaci() || !Stav.Hodiny.Aktivne()) return {};
    return hodiny::Popis(Zvolena());
}

void Prekrytia(std::vector<prekrytia::TPolozka>& p) {
    // The overlays follow every change of what is shown (a replay, the scores, the end of a board):
    // so does whether the clocks run.
    Obnov();
    if (!HraNaJednomPocitaci() || !Stav.Hodiny.Aktivne() || !MainForm || prehravanie::Aktivne() ||
        !MainForm->LabelBodyX->isVisible())
        return;
    const QLabel& x = *MainForm->LabelBodyX;
    const QLabel& o = *MainForm->LabelBodyO;
    p.push_back({ZNACKA_HODINY, Cifernik(true, x.y(), x.height())});
    p.push_back({ZNACKA_HODINY + 1, Cifernik(false, o.y(), o.height())});
}

std::optional<TCasStrany> Cas(bool strana) {
    if (!HraNaJednomPocitaci() || !Stav.Hodiny.Aktivne()) return std::nullopt;
    return TCasStrany{duration_cast<milliseconds>(Stav.Hodiny.Zostava(strana, Teraz())),
                      duration_cast<milliseconds>(Stav.Hodiny.Pridavok()),
                      duration_cast<milliseconds>(Stav.Hodiny.NaPlochu())};
}

void Zrus() {
    hlasky::NastavSledovanie(nullptr);
    if (casovac) delete casovac.data();
    Stav = TStav{};
}

} // namespace hodiny_hry
