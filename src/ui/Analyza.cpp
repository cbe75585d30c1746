#include "ui/Analyza.h"

#include "ai/Rozbor.h"
#include "base/Konstanty.h"
#include "ui/MainUnit.h"
#include "ui/Ovladanie.h"
#include "ui/PomocHracovi.h"
#include "ui/Prehravanie.h"
#include "ui/Premyslanie.h"
#include "ui/Super.h"
#include "widgets/TImage.h"

#include <QKeySequence>
#include <QString>
#include <chrono>
#include <memory>

namespace analyza {
namespace {

using namespace std::chrono;

// The first look is short, so that a verdict shows at once; each next one twice as long, up to the
// last, after which the analysis rests until the board changes.
constexpr milliseconds PRVY_KROK{150};
constexpr milliseconds POSLEDNY_KROK{20'000};
// With a node budget (tests), as many doublings of it.
constexpr int KROKOV_S_UZLAMI = 5;
// Counting a proven win's moves: the nodes of each search on the way and the most moves tried.
constexpr uint64_t UZLY_DOHRANIA = 20'000;
constexpr int32_t NAJVIAC_DOHRANIA = 20;
// The line shows this many moves at most.
constexpr size_t DLZKA_VARIANTU = 10;

struct TCiel {
    TPozicia Pozicia;
    bool Strana = true;
    // The board's rule: the move, the line and the verdict are those it allows.
    pravidla::TPravidlo Pravidlo = pravidla::TPravidlo::Volne;
    bool operator==(const TCiel& c) const {
        return Strana == c.Strana && Pravidlo == c.Pravidlo && Pozicia.VelX == c.Pozicia.VelX && Pozicia.VelY == c.Pozicia.VelY &&
               Pozicia.Policka == c.Pozicia.Policka;
    }
};

struct TStav {
    bool Zapnuta = false;
    // The board being analysed, and the job that searches it (0: none running).
    std::optional<TCiel> Ciel;
    uint64_t Uloha = 0;
    int Krok = 0;
    bool Hotova = false; // the last look has come
    std::optional<std::pair<bool, TVysledokHladania>> Vysledok;
    rozbor::TVerdikt Verdikt;
    // Majster's tables, made on the thinking thread at the first look and kept across looks and boards;
    // only the thinking thread uses them.
    std::shared_ptr<std::optional<TMajster>> Majster = std::make_shared<std::optional<TMajster>>();
    // The defender's, with small tables, for counting a win's moves.
    std::shared_ptr<std::optional<TMajster>> Obranca = std::make_shared<std::optional<TMajster>>();
};
TStav Stav;

// What may be analysed now: the board shown, while it is played, for the side to move; nothing in a
// network game or while the computer has the thinking thread.
std::optional<TCiel> Ciel() {
    if (!Stav.Zapnuta || !MainForm || TypHry == 3 || super::Premysla()) return std::nullopt;
    const THra* h = prehravanie::Zobrazena();
    if (!h || !h->HraSa || h->PocetStlpcov() == 0) return std::nullopt;
    TCiel c{super::Snimka(*h), h->NaTahu, h->Pravidlo};
    bool volne = false;
    for (TObsah o : c.Pozicia.Policka) volne = volne || o == TObsah::Prazdne;
    if (!volne) return std::nullopt;
    return c;
}

void Pozri() {
    const int krok = Stav.Krok;
    const uint64_t uzly = super::Nastavenia.MaxUzlov == 0 ? 0 : super::Nastavenia.MaxUzlov << krok;
    const milliseconds cas = PRVY_KROK * (1 << krok);
    const bool posledny = uzly != 0 ? krok + 1 >= KROKOV_S_UZLAMI : cas >= POSLEDNY_KROK;
    Stav.Uloha = Premyslanie().Zacni(
        [m = Stav.Majster, o = Stav.Obranca, p = Stav.Ciel->Pozicia, strana = Stav.Ciel->Strana,
         pravidlo = Stav.Ciel->Pravidlo, uzly, cas, posledny](const std::atomic<bool>& zrus) -> TPremyslanie::TVysledok {
            if (!*m) m->emplace();
            TLimitHladania limit;
            limit.MaxUzlov = uzly;
            if (uzly == 0) limit.Koniec = steady_clock::now() + cas;
            TVysledokHladania v = (*m)->NajdiTah(p, strana, limit, &zrus, pravidlo);
            // The root plays by the rule; the searches below it may still pass a forbidden cell.
            v.Variant = rozbor::HratelnaCast(p, strana, v.Variant, pravidlo);
            rozbor::TVerdikt d = rozbor::Posud(strana, v);
            // A win proven without its count is counted by playing it out (for the side that wins: a
            // loss of the side to move is played out from the other side's move, one ply on).
            if (d.Vitaz && d.Tahov == 0 && *d.Vitaz == strana && !zrus.load()) {
                if (!*o) o->emplace(super::BAJTY_RADY);
                if (const auto tahov = rozbor::Dohraj(**m, **o, p, strana, UZLY_DOHRANIA, NAJVIAC_DOHRANIA, &zrus,
                                                         pravidlo))
                    d.Tahov = *tahov;
            }
            return [v = std::move(v), d, strana, posledny] {
                Stav.Uloha = 0;
                Stav.Vysledok.emplace(strana, v);
                Stav.Verdikt = d;
                ++Stav.Krok;
                Stav.Hotova = posledny;
                if (!posledny) Pozri();
                prekrytia::Obnov();
            };
        });
}

void Zabudni() {
    Zastav();
    Stav.Ciel.reset();
    Stav.Vysledok.reset();
    Stav.Hotova = false;
}

QColor FarbaStrany(bool strana, int alfa) {
    const THra* h = prehravanie::Zobrazena();
    QColor f = h && h->VratFarebnost() ? NaQColor(h->VratFarbu(strana)) : QColor(Qt::black);
    f.setAlpha(alfa);
    return f;
}

} // namespace

void PridajPolozky() {
    ovladanie::PridajPolozky({{QString::fromUtf8(ANALYZA), QKeySequence(QString::fromLatin1(KLAVES)),
                               [] { return true; }, [] { return TypHry != 3; }, Prepni, {},
                               [] { return Stav.Zapnuta; }}});
}

bool Zapnuta() {
    return Stav.Zapnuta;
}

void Prepni() {
    Stav.Zapnuta = !Stav.Zapnuta;
    if (!Stav.Zapnuta) Zabudni();
    prekrytia::Obnov();
}

void Zastav() {
    if (Stav.Uloha != 0) {
        if (TPremyslanie* p = PremyslanieAkJe()) p->Zrus(Stav.Uloha);
        Stav.Uloha = 0;
        // Looked at again from the start when it may go on.
        Stav.Ciel.reset();
    }
}

void Obnov() {
    std::optional<TCiel> ciel = Ciel();
    if (!ciel) {
        Zabudni();
        return;
    }
    // The same board: its search runs, or the last look has come.
    if (Stav.Ciel && *Stav.Ciel == *ciel && (Stav.Uloha != 0 || Stav.Hotova)) return;
    Zastav();
    Stav.Vysledok.reset();
    Stav.Hotova = false;
    Stav.Ciel = std::move(ciel);
    Stav.Krok = 0;
    Pozri();
}

void Prekrytia(std::vector<prekrytia::TPolozka>& p) {
    Obnov();
    if (!Stav.Vysledok || !MainForm) return;
    const bool strana = Stav.Vysledok->first;
    const TVysledokHladania& v = Stav.Vysledok->second;
    if (v.Tah) {
        TImage::TZnacka z;
        z.Oblast = OblastPolicka(*v.Tah);
        z.Farba = QColor(70, 40, 190);
        z.Hrubka = 2;
        z.Vypln = QColor(70, 40, 190, 45);
        p.push_back({ZNACKA_ANALYZA, z});
    }
    // The line it expects: faint numbers in the colour of the side that plays each move.
    for (size_t i = 0; i < v.Variant.size() && i < DLZKA_VARIANTU; ++i) {
        TImage::TZnacka z;
        z.Oblast = OblastPolicka(v.Variant[i]).adjusted(0, 0, -1, -1);
        z.Farba = FarbaStrany(i % 2 == 0 ? strana : !strana, 150);
        z.Obrys = QColor(255, 255, 255, 150);
        z.Hrubka = 0;
        z.Text = QString::number(i + 1);
        z.VelkostPisma = 10;
        z.Zarovnanie = Qt::AlignRight | Qt::AlignBottom;
        p.push_back({ZNACKA_VARIANT + static_cast<int>(i), z});
    }
    TImage::TZnacka z;
    const QString text = QString::fromStdString(rozbor::Text(Stav.Verdikt));
    const int sirka = MainForm->ImagePlocha->width();
    const int dlzka = std::min(sirka - 8, 30 + static_cast<int>(text.size()) * 8);
    // Below the replay's banner and its line, or where the banner would stand.
    const int y = prehravanie::Aktivne() ? 98 : 50;
    z.Oblast = QRect((sirka - dlzka) / 2, y, dlzka, 22);
    z.Farba = QColor(50, 25, 140);
    z.Hrubka = 1;
    z.Vypln = QColor(245, 240, 255, 225);
    z.Obrys = Qt::transparent;
    z.Text = text;
    z.VelkostPisma = 13;
    p.push_back({ZNACKA_VERDIKT, z});
}

std::optional<std::pair<bool, TVysledokHladania>> Vysledok() {
    return Stav.Vysledok;
}

void Zrus() {
    Zabudni();
    Stav = TStav{};
}

} // namespace analyza
