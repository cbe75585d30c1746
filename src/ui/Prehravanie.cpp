#include "ui/Prehravanie.h"

#include "ai/AIUnit.h"
#include "base/Hlasky.h"
#include "base/Konstanty.h"
#include "ui/Prekrytia.h"
#include "ui/HodinyHry.h"
#include "ui/MainUnit.h"
#include "ui/Ovladanie.h"
#include "ui/PomocHracovi.h"
#include "ui/PravidlaHry.h"
#include "ui/Premyslanie.h"
#include "ui/Super.h"
#include "ui/Swap2.h"
#include "ui/Texty.h"
#include "ui/TextyPartie.h"
#include "widgets/TImage.h"

#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <string>

namespace prehravanie {
namespace {

struct TStav {
    partia::TPartia Zaznam;
    TPlatno Platno;
    std::unique_ptr<THra> Hra;
    size_t Krok = 0;
    bool Pokyn = false; // the line of a click is shown
};
std::unique_ptr<TStav> Stav;

// How long the line of a click stays.
constexpr int TRVANIE_POKYNU_MS = 5000;
QPointer<QTimer> casovacPokynu;

// Below the picture buttons of the top, across the middle.
constexpr int VYSKA_PRUHU = 22;
constexpr int NAD_PRUHOM = 50;

TImage::TZnacka Pruh(int riadok, const QString& text, int velkost) {
    TImage::TZnacka z;
    const int sirka = MainForm->ImagePlocha->width();
    const int dlzka = std::min(sirka - 8, 40 + static_cast<int>(text.size()) * velkost * 6 / 10);
    z.Oblast = QRect((sirka - dlzka) / 2, NAD_PRUHOM + riadok * (VYSKA_PRUHU + 2), dlzka, VYSKA_PRUHU);
    z.Farba = QColor(25, 25, 60);
    z.Hrubka = 1;
    z.Vypln = QColor(255, 255, 235, 225);
    z.Text = text;
    z.VelkostPisma = velkost;
    z.Obrys = Qt::transparent;
    return z;
}

// The game board's look: its colours and background, and the switches a move that comes without
// its drawing is drawn with.
void PrevezmiVzhlad(THra& h) {
    for (bool strana : {true, false}) h.NastavFarbu(strana, Hra->VratFarbu(strana));
    h.NastavFarbaPresk(Hra->VratFarbaPresk());
    h.NastavFarebnost(Hra->VratFarebnost());
    h.NastavPozadie(Hra->VratPozadie());
    h.NastavAnimacie(Hra->VratAnimacie());
    h.NastavKrivost(Hra->VratKrivost());
}

void Dalsi(TStav& s) {
    partia::TTah& t = s.Zaznam.Tahy[s.Krok];
    s.Hra->PrehrajTah(t.X, t.Y, t.Kresba);
    s.Hra->Tahy.back().Cas = t.Cas;
    // A move from elsewhere is drawn afresh once, and then the same every time.
    if (!t.Kresba) t.Kresba = s.Hra->Tahy.back().Kresba;
    ++s.Krok;
}

// The empty board and its first `krok` moves. False when a five ended the board before them.
bool Postav(TStav& s, size_t krok) {
    THra& h = *s.Hra;
    PrevezmiVzhlad(h);
    h.Pravidlo = s.Zaznam.Pravidlo;
    h.VykresliPozadie(s.Zaznam.Stlpcov, s.Zaznam.Riadkov, VELKOST_STVORCA);
    h.SpustiHru(s.Zaznam.PatkaKonciPlochu);
    h.NaTahu = s.Zaznam.ZacinaX;
    s.Krok = 0;
    while (s.Krok < krok) {
        if (!h.HraSa) return false;
        Dalsi(s);
    }
    return true;
}

} // namespace

partia::TPartia ZaznamHry(const THra& h) {
    partia::TPartia p;
    p.Stlpcov = h.PocetStlpcov();
    p.Riadkov = h.PocetRiadkov();
    for (const THra::TTah& t : h.Tahy) p.Tahy.push_back({t.X, t.Y, t.Cas, t.Kresba});
    p.ZacinaX = h.Tahy.empty() ? h.NaTahu : h.Tahy.front().Strana;
    p.PatkaKonciPlochu = h.ModHry;
    p.Pravidlo = h.Pravidlo;
    p.Otvorenie = static_cast<uint32_t>(h.Otvorenie);
    if (h.PoslednaPatka > 0)
        p.Vysledok = h.Tahy[h.PoslednaPatka - 1].Strana == p.ZacinaX ? partia::TVysledok::Prvy
                                                                     : partia::TVysledok::Druhy;
    return p;
}

bool Aktivne() {
    return Stav != nullptr;
}

const THra* Zobrazena() {
    return Stav ? Stav->Hra.get() : Hra.get();
}

bool Zacni(partia::TPartia Partia) {
    auto s = std::make_unique<TStav>();
    s->Zaznam = std::move(Partia);
    TImage& plocha = *MainForm->ImagePlocha;
    s->Platno.NastavPomer(plocha.Platno.Pomer);
    // As large as the board image will be: the board and the two rows of pixels beneath it.
    s->Platno.NastavVelkost(s->Zaznam.Stlpcov * VELKOST_STVORCA, s->Zaznam.Riadkov * VELKOST_STVORCA + 2);
    s->Hra = std::make_unique<THra>(&s->Platno);
    if (!Postav(*s, s->Zaznam.Tahy.size())) {
        hlasky::Chyba(std::string(texty_partie::NEOTVORENA) + texty_partie::TAH +
                      std::to_string(s->Krok + 1) + texty_partie::PO_PATKE);
        return false;
    }
    // The control lets go of a replay it showed before that replay goes.
    plocha.ZobrazPlatno(&s->Platno);
    Stav = std::move(s);
    // A hint belongs to the game, and would stand over another board.
    plocha.NastavZnacku(ZNACKA_RADA, std::nullopt);
    UkazPlochu(Stav->Zaznam.Stlpcov, Stav->Zaznam.Riadkov);
    ovladanie::ObnovZnacky();
    prekrytia::Obnov();
    return true;
}

void Skonci() {
    if (!Stav) return;
    MainForm->ImagePlocha->ZobrazPlatno(nullptr);
    Stav.reset();
    UkazPlochu(AktualneR.StvorcekyX, AktualneR.StvorcekyY);
    ovladanie::ObnovZnacky();
    prekrytia::Obnov();
}

void Zrus() {
    if (Stav && MainForm && MainForm->ImagePlocha) MainForm->ImagePlocha->ZobrazPlatno(nullptr);
    Stav.reset();
}

size_t Krok() {
    return Stav ? Stav->Krok : 0;
}

size_t Pocet() {
    return Stav ? Stav->Zaznam.Tahy.size() : 0;
}

void Na(size_t krok) {
    if (!Stav) return;
    TStav& s = *Stav;
    krok = std::min(krok, s.Zaznam.Tahy.size());
    if (krok > s.Krok) {
        while (s.Krok < krok) Dalsi(s);
    } else if (krok + 1 == s.Krok && s.Hra->VratTah()) {
        // One move back where the board can take it back pixel for pixel; otherwise drawn again.
        --s.Krok;
    } else if (krok < s.Krok) {
        Postav(s, krok);
    }
    s.Pokyn = false;
    // Once for the step, not once for every move drawn on the way.
    prekrytia::Obnov();
}

void UkazPokyn() {
    if (!Stav) return;
    Stav->Pokyn = true;
    if (!casovacPokynu) {
        casovacPokynu = new QTimer(MainForm);
        casovacPokynu->setSingleShot(true);
        casovacPokynu->setInterval(TRVANIE_POKYNU_MS);
        QObject::connect(casovacPokynu, &QTimer::timeout, [] {
            if (Stav) Stav->Pokyn = false;
            prekrytia::Obnov();
        });
    }
    casovacPokynu->start();
    prekrytia::Obnov();
}

void Prekrytia(std::vector<prekrytia::TPolozka>& p) {
    if (!Stav || !MainForm) return;
    const QString banner = QString::fromUtf8(texty_partie::PREHRAVANIE_TAH) + QString::number(Stav->Krok) +
                           QString::fromUtf8(texty_partie::PREHRAVANIE_Z) + QString::number(Stav->Zaznam.Tahy.size());
    p.push_back({ZNACKA_PREHRAVANIE, Pruh(0, banner, 14)});
    if (Stav->Pokyn) p.push_back({ZNACKA_POKYN, Pruh(1, QString::fromUtf8(texty_partie::POKYN_PREHRAVANIA), 12)});
}

const partia::TPartia& Zaznam() {
    static const partia::TPartia ziadna;
    return Stav ? Stav->Zaznam : ziadna;
}

partia::TPartia PoKrok() {
    if (!Stav) return {};
    partia::TPartia p = ZaznamHry(*Stav->Hra);
    p.Hraci = Stav->Zaznam.Hraci;
    return p;
}

void Prekresli() {
    if (!Stav) return;
    Postav(*Stav, Stav->Krok);
    prekrytia::Obnov();
}

bool MozePokracovat() {
    return Stav && TypHry != 3;
}

void Pokracuj(uint8_t Typ) {
    if (!MozePokracovat()) return;
    if (TypHry == 1 || TypHry == 2) {
        // The computer's answer waits while the question is open.
        const TZadrzanie zadrzanie;
        if (!AnoKHre(texty::ZAVRIET_HRU)) return;
        // A connection may have come while the question was open.
        if (!MozePokracovat()) return;
    }
    const partia::TPartia p = PoKrok();
    const auto velkost = std::find_if(Rozmery.begin(), Rozmery.end(), [&](const TRozmery& r) {
        return r.StvorcekyX == p.Stlpcov && r.StvorcekyY == p.Riadkov;
    });
    if (velkost == Rozmery.end()) return;
    Skonci();
    if (TypHry == 1) super::SkonciHru();
    TypHry = Typ;
    ::SpustiHru(static_cast<TVelkost>(velkost - Rozmery.begin()), p.PatkaKonciPlochu, false);
    // The board goes on under the rule it was played under; the next empty board takes the chosen one.
    Hra->Pravidlo = p.Pravidlo;
    swap2::Zrus();
    pravidla_hry::ObnovStitok();
    Hra->NaTahu = p.ZacinaX;
    for (const partia::TTah& t : p.Tahy) {
        // A five scores as it did when it was played; nothing is announced again.
        if (Hra->PrehrajTah(t.X, t.Y, t.Kresba) == 2) Body[!Hra->NaTahu] += 1;
        Hra->Tahy.back().Cas = t.Cas;
    }
    // The opening's stones stay out of reach of a take-back, as when they were played.
    Hra->Otvorenie = std::min<size_t>(p.Otvorenie, Hra->Tahy.size());
    hodiny_hry::ZacniOdtialto();
    ZobrazBody();
    ZobrazTah();
    // The opponent of the chosen level is made for the board as it now stands, fed the moves as if
    // they had been played; when it is to move, it moves. On a board a five has finished it knows
    // none: the next click opens a new board.
    if (Typ == 1) super::ZacniHru();
}

std::optional<POINT> NakrmPocitac(TTrelunAI& AI, std::span<const THra::TTah> Tahy) {
    AI.VygumujPlochu();
    std::optional<POINT> ludsky;
    for (const THra::TTah& t : Tahy) {
        if (t.Strana != AI.MojSymbol) {
            ludsky = POINT{t.X, t.Y};
        } else if (ludsky) {
            AI.ZaznacVymenu(ludsky->X, ludsky->Y, t.X, t.Y);
            ludsky.reset();
        } else {
            // The computer opened the board: its move answered none, and none can take it back.
            AI.ZaznacTah(t.X, t.Y, AI.MojSymbol);
            AI.OhodnotPolicka(t.X, t.Y);
        }
    }
    return ludsky;
}

} // namespace prehravanie
