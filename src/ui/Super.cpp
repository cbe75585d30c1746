#include "ui/Super.h"

#include "ai/AIUnit.h"
#include "ai/Zaciatocnik.h"
#include "base/Dialogy.h"
#include "base/Hlasky.h"
#include "mozog/CudziMozog.h"
#include "settings/Doplnky.h"
#include "ui/MainUnit.h"
#include "ui/Ovladanie.h"
#include "ui/PomocHracovi.h"
#include "ui/Prehravanie.h"
#include "ui/Analyza.h"
#include "ui/HodinyHry.h"
#include "ui/Premyslanie.h"
#include "ui/Swap2.h"
#include "ui/Texty.h"
#include "widgets/TImage.h"

#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <thread>

namespace super {

TNastavenia Nastavenia;

namespace {

// The thinking shows only when it lasts: a quick answer does not make the window flicker.
constexpr int UKAZ_PREMYSLANIE_PO_MS = 300;

// What a level answers: its move (none when no empty cell is left), or, when it cannot go on, the
// message the game ends with.
struct TOdpoved {
    std::optional<POINT> Tah;
    std::string Chyba;
};

std::atomic<int> pocetMozgov{0};

// A level that thinks on the thinking thread over a copy of the board. One thread at a time uses it.
class TMozog {
  public:
    TMozog() { ++pocetMozgov; }
    virtual ~TMozog() { --pocetMozgov; }
    TMozog(const TMozog&) = delete;
    TMozog& operator=(const TMozog&) = delete;
    // Pravidlo is the rule of the board asked about; Cas the computer's clock when the game has one.
    virtual TOdpoved Tahni(const TPozicia& Pozicia, bool Strana, pravidla::TPravidlo Pravidlo,
                           const std::optional<hodiny_hry::TCasStrany>& Cas,
                           const std::atomic<bool>& Zrus) = 0;
    // What is done before its first move on a board of VelX x VelY, when anything is: empty when
    // ready, else the message the game ends with.
    virtual bool TrebaPripravit() const { return false; }
    virtual std::string Priprav(uint8_t, uint8_t, const std::atomic<bool>&) { return {}; }
    // Whether the game waits for it: the board plays nothing until it is ready.
    virtual bool HraCaka() const { return false; }
};

class TMozogZaciatocnika : public TMozog {
  public:
    explicit TMozogZaciatocnika(uint64_t Zarodok) : Zaciatocnik(Zarodok) {}
    TOdpoved Tahni(const TPozicia& Pozicia, bool Strana, pravidla::TPravidlo Pravidlo,
                   const std::optional<hodiny_hry::TCasStrany>&, const std::atomic<bool>&) override {
        return {Zaciatocnik.NajdiTah(Pozicia, Strana, Pravidlo), {}};
    }

  private:
    TZaciatocnik Zaciatocnik;
};

class TMozogMajstra : public TMozog {
  public:
    TMozogMajstra(THladanie Hladaj, std::chrono::milliseconds Cas) : Hladaj(std::move(Hladaj)), Cas(Cas) {}
    // Making its tables takes a while (a tenth of a second or two): it is done on the thinking
    // thread while the person thinks, and play does not wait for it.
    bool TrebaPripravit() const override { return true; }
    std::string Priprav(uint8_t, uint8_t, const std::atomic<bool>&) override {
        Vytvor();
        return {};
    }
    TOdpoved Tahni(const TPozicia& Pozicia, bool Strana, pravidla::TPravidlo Pravidlo,
                   const std::optional<hodiny_hry::TCasStrany>& Hodiny, const std::atomic<bool>& Zrus) override {
        // The time runs from the start of the job, making the tables included; on a clock, a part of
        // what is left.
        const auto cas = Hodiny ? hodiny::CasNaTah(Hodiny->Zostava, Hodiny->Pridavok, Cas) : Cas;
        const auto koniec = std::chrono::steady_clock::now() + cas;
        Vytvor();
        return {Hladaj(*Majster, Pozicia, Strana, koniec, Zrus, Pravidlo).Tah, {}};
    }

  private:
    // Every core but one: the window and the display server keep one, and the helpers inherit the
    // thinking thread's low priority.
    void Vytvor() {
        if (Majster) return;
        Majster.emplace();
        Majster->NastavVlakna(std::max(1, static_cast<int>(std::thread::hardware_concurrency()) - 1));
    }

    std::optional<TMajster> Majster;
    THladanie Hladaj;
    std::chrono::milliseconds Cas;
};

// Another program of the engine protocol, started for the game's board and told every change of it.
class TMozogProgramu : public TMozog {
  public:
    TMozogProgramu(const std::string& Cesta, const TNastaveniaMozgu& Nastavenia)
        : Program(Cesta, Nastavenia),
          Meno(QFileInfo(QString::fromStdString(Cesta)).fileName().toStdString()) {}
    // An engine that cannot play this board is known before the game begins.
    bool TrebaPripravit() const override { return true; }
    bool HraCaka() const override { return true; }
    std::string Priprav(uint8_t VelX, uint8_t VelY, const std::atomic<bool>& Zrus) override {
        return Sprava(Program.Spusti(VelX, VelY, &Zrus), VelX, VelY);
    }
    TOdpoved Tahni(const TPozicia& Pozicia, bool Strana, pravidla::TPravidlo Pravidlo,
                   const std::optional<hodiny_hry::TCasStrany>& Hodiny, const std::atomic<bool>& Zrus) override {
        const TVysledokMozgu v =
            Program.Tahni(Pozicia, KamenStrany(Strana), &Zrus,
                          Hodiny ? std::optional<std::chrono::milliseconds>(Hodiny->Zostava) : std::nullopt);
        if (v.Chyba != TChybaMozgu::Ziadna) return {std::nullopt, Sprava(v, Pozicia.VelX, Pozicia.VelY)};
        // A cell the rule forbids ends the game as an illegal move does; the program is ended.
        if (v.Tah && !Pozicia.Rozhodca().MozeHrat(Pravidlo, v.Tah->X, v.Tah->Y, Strana)) {
            Program.Ukonci();
            return {std::nullopt, texty::PROGRAM + Meno + texty::ZAKAZANY_TAH + std::to_string(v.Tah->X) + ":" +
                                      std::to_string(v.Tah->Y) + "." + texty::HRA_SKONCILA};
        }
        return {v.Tah, {}};
    }

  private:
    // What the player is told when the program fails; the program has been ended by then.
    std::string Sprava(const TVysledokMozgu& v, uint8_t VelX, uint8_t VelY) const {
        const std::string program = texty::PROGRAM + Meno;
        switch (v.Chyba) {
        case TChybaMozgu::Ziadna:
        case TChybaMozgu::Zrusene: // nobody waits for it
            return {};
        case TChybaMozgu::NedaSaSpustit:
            return program + texty::NEDA_SA_SPUSTIT;
        case TChybaMozgu::OdmietolRozmer:
            return program + texty::ODMIETOL_PLOCHU + std::to_string(VelX) + " × " + std::to_string(VelY) +
                   ".";
        case TChybaMozgu::Spadol:
            return program + texty::SPADOL + texty::HRA_SKONCILA;
        case TChybaMozgu::Neodpovedal:
            return program + texty::NEODPOVEDAL + texty::HRA_SKONCILA;
        case TChybaMozgu::Nezmysel:
            return program + texty::NEZMYSEL + texty::HRA_SKONCILA;
        case TChybaMozgu::NeplatnyTah:
            return program + texty::NEPLATNY_TAH +
                   (v.Tah ? std::to_string(v.Tah->X) + ":" + std::to_string(v.Tah->Y) : std::string()) + "." +
                   texty::HRA_SKONCILA;
        }
        return {};
    }

    TCudziMozog Program;
    std::string Meno;
};

std::shared_ptr<TMozog> NovyProgram() {
    TNastaveniaMozgu n;
    n.CasNaTah = Nastavenia.CasProgramu;
    n.Rezerva = Nastavenia.RezervaProgramu;
    n.CasNaPrikaz = Nastavenia.CasPrikazuProgramu;
    n.HraPokracuje = !Hra->ModHry;
    if (const auto cas = hodiny_hry::Cas(!MojSymbol)) n.CasZapasu = cas->NaPlochu;
    n.Pravidlo = Hra->Pravidlo;
    return std::make_shared<TMozogProgramu>(Doplnky.CudziProgram, n);
}

// The levels in the menu's order. Bežný makes no thinking opponent: its opponent is AI.
struct TUrovenSupera {
    const char* Kluc; // in the extras' file
    const char* Text;
    const char* Klaves;
    std::shared_ptr<TMozog> (*Vytvor)();
};

uint64_t Zarodok() {
    if (Nastavenia.Zarodok) return *Nastavenia.Zarodok;
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// clang-format off
const TUrovenSupera UROVNE[] = {
    {"zaciatocnik", "Začiatočník",  "F5", [] { return std::shared_ptr<TMozog>(std::make_shared<TMozogZaciatocnika>(Zarodok())); }},
    {"bezny",       "Bežný",        "F6", nullptr},
    {"majster",     "Majster",      "F7", [] { return std::shared_ptr<TMozog>(std::make_shared<TMozogMajstra>(Hladanie(), Nastavenia.CasMajstra)); }},
    {"iny",         "Iný program…", "F8", NovyProgram},
};
// clang-format on

const TUrovenSupera& Uroven(const std::string& Kluc) {
    for (const TUrovenSupera& u : UROVNE)
        if (Kluc == u.Kluc) return u;
    return UROVNE[1];
}

// The opponent of the game against the computer now.
struct TStav {
    bool Hra = false;
    // The thinking opponent; none for Bežný, whose opponent is AI.
    std::shared_ptr<TMozog> Mozog;
    // The job that thinks for the computer now (0: none).
    uint64_t Uloha = 0;
};
TStav Stav;

QPointer<QTimer> casovac;

void UkazPremyslanie(bool Ano) {
    if (!MainForm) return;
    MainForm->LabelPremysla->setVisible(Ano);
    if (Ano)
        MainForm->ImagePlocha->setCursor(Qt::BusyCursor);
    else
        MainForm->ImagePlocha->unsetCursor();
}

QTimer* Casovac() {
    if (!casovac) {
        casovac = new QTimer(MainForm);
        casovac->setObjectName(QStringLiteral("CasovacPremyslania"));
        casovac->setSingleShot(true);
        // A coarse timer may fire a little early.
        casovac->setTimerType(Qt::PreciseTimer);
        casovac->setInterval(UKAZ_PREMYSLANIE_PO_MS);
        QObject::connect(casovac, &QTimer::timeout, [] { UkazPremyslanie(Premysla()); });
    }
    return casovac;
}

// The computer's job is over: answered, failed or cancelled.
void Dopremyslal() {
    Stav.Uloha = 0;
    if (casovac) casovac->stop();
    UkazPremyslanie(false);
}

void ZacniPremyslat(TPremyslanie::TUloha Uloha) {
    // The one thinking thread is the computer's now: the analysis rests until it has answered.
    analyza::Zastav();
    const uint64_t id = Premyslanie().Zacni(std::move(Uloha));
    // A job whose result has already run is over.
    if (!Premyslanie().Caka(id)) return;
    Stav.Uloha = id;
    Casovac()->start();
}

// The opponent cannot go on: the game ends first, so nothing acts on it while the message is open.
void Zlyhanie(const std::string& Text) {
    ::SkonciHru();
    TypHry = 0;
    hlasky::Chyba(Text);
}

// Lets an opponent go on the thinking thread, after whatever it is doing there: another program is
// ended and reaped without holding the window.
void Pusti(std::shared_ptr<TMozog> Mozog) {
    if (!Mozog) return;
    Premyslanie().Zacni([m = std::move(Mozog)](const std::atomic<bool>&) mutable {
        m.reset();
        return TPremyslanie::TVysledok();
    });
}

void UvolniSupera() {
    AI.reset();
    Pusti(std::move(Stav.Mozog));
}

void Priprav() {
    if (!Stav.Mozog || !Stav.Mozog->TrebaPripravit()) return;
    const uint8_t x = NaBajt(Hra->PocetStlpcov(), "stlpce"), y = NaBajt(Hra->PocetRiadkov(), "riadky");
    auto uloha = [m = Stav.Mozog, x, y](const std::atomic<bool>& zrus) -> TPremyslanie::TVysledok {
        std::string chyba = m->Priprav(x, y, zrus);
        return [chyba = std::move(chyba)] {
            Dopremyslal();
            if (!chyba.empty()) Zlyhanie(chyba);
        };
    };
    if (Stav.Mozog->HraCaka())
        ZacniPremyslat(std::move(uloha));
    else
        Premyslanie().Zacni([uloha = std::move(uloha)](const std::atomic<bool>& zrus) {
            uloha(zrus);
            return TPremyslanie::TVysledok();
        });
}

void Mysli() {
    ZacniPremyslat([m = Stav.Mozog, p = Snimka(), strana = !MojSymbol,
                    pravidlo = Hra->Pravidlo,
                    cas = hodiny_hry::Cas(!MojSymbol)](const std::atomic<bool>& zrus) -> TPremyslanie::TVysledok {
        TOdpoved o = m->Tahni(p, strana, pravidlo, cas, zrus);
        return [o = std::move(o)] {
            Dopremyslal();
            if (!o.Chyba.empty())
                Zlyhanie(o.Chyba);
            else if (o.Tah)
                OdpovedPocitaca(*o.Tah);
        };
    });
}

// The opponent of the level now chosen, made for the board as it stands; when the computer is to
// move, it moves.
void VytvorSupera() {
    const TUrovenSupera& u = Uroven(Doplnky.Super);
    // During the swap2 opening the computer places and chooses by the opening's own steps.
    const bool naTahu = Hra->HraSa && Hra->NaTahu != MojSymbol && !swap2::Prebieha();
    if (u.Vytvor) {
        Stav.Mozog = u.Vytvor();
        if (naTahu)
            Mysli();
        else
            Priprav();
        return;
    }
    AI = std::make_unique<TTrelunAI>(!MojSymbol, NaBajt(Hra->PocetStlpcov(), "stlpce"),
                                     NaBajt(Hra->PocetRiadkov(), "riadky"), &MainForm->ImagePlocha->Platno);
    // Bežný answers at once on the interface thread, with the person's move on the board: the board
    // itself says which cells its rule forbids the computer.
    AI->Nesmie = [strana = !MojSymbol](int32_t x, int32_t y) {
        return Hra->NaTahu == strana && Hra->JeZakazany(x, y);
    };
    // The person's last move goes through UrobTah, so that its take-back is one exchange of AI's. A
    // board a five has finished is rubbed out at the next click: the opponent knows none of it.
    const std::span<const THra::TTah> tahy =
        Hra->HraSa ? std::span<const THra::TTah>(Hra->Tahy) : std::span<const THra::TTah>();
    if (naTahu && !tahy.empty()) {
        DajTahy(tahy.first(tahy.size() - 1));
        Odpovedz(POINT{tahy.back().X, tahy.back().Y});
    } else {
        DajTahy(tahy);
        if (naTahu) Odpovedz(std::nullopt);
    }
}

// A level chosen in the menu; during a game against the computer it plays from its next move, given
// the board as it stands (a search of the previous level is cancelled).
void Zvol(const std::string& Kluc) {
    // An answer that comes while a dialog is open waits for it.
    const TZadrzanie zadrzanie;
    if (Kluc == "iny") {
        const std::optional<std::string> cesta =
            dialogy::VyberSubor(dialogy::Druh::Program, Doplnky.CudziProgram);
        if (!cesta) return;
        const QFileInfo subor(QString::fromStdString(*cesta));
        if (!subor.isFile() || !subor.isExecutable()) {
            hlasky::Chyba(texty::SUBOR + subor.fileName().toStdString() + texty::NIE_JE_PROGRAM);
            return;
        }
        Doplnky.CudziProgram = *cesta;
    } else if (Doplnky.Super == Kluc) {
        return;
    }
    Doplnky.Super = Kluc;
    if (!UlozDoplnky(SUBOR_S_DOPLNKAMI)) hlasky::Varovanie(texty::NEULOZENE_DOPLNKY);
    if (!Stav.Hra || TypHry != 1) return;
    ZrusPremyslanie();
    UvolniSupera();
    VytvorSupera();
}

} // namespace

THladanie Hladanie() {
    return [uzly = Nastavenia.MaxUzlov, nahrada = Nastavenia.Hladanie](
               TMajster& Majster, const TPozicia& Pozicia, bool Strana,
               std::chrono::steady_clock::time_point Koniec, const std::atomic<bool>& Zrus,
               pravidla::TPravidlo Pravidlo) {
        TLimitHladania limit;
        limit.Koniec = Koniec;
        limit.MaxUzlov = uzly;
        if (nahrada) return nahrada(Pozicia, Strana, limit, &Zrus);
        // A node budget (the tests') gives the same move every time only on one thread.
        if (uzly != 0) Majster.NastavVlakna(1);
        return Majster.NajdiTah(Pozicia, Strana, limit, &Zrus, Pravidlo);
    };
}

void PridajPolozky() {
    std::vector<ovladanie::TPolozka> polozky;
    for (const TUrovenSupera& u : UROVNE) {
        const std::string kluc = u.Kluc;
        polozky.push_back({QString::fromUtf8(u.Text), QKeySequence(QString::fromLatin1(u.Klaves)),
                           [] { return TypHry != 3; }, [] { return true; }, [kluc] { Zvol(kluc); },
                           QString::fromUtf8(texty::SUPER), [kluc] { return Doplnky.Super == kluc; }, true});
    }
    // The side counts from the next game against the computer: the one on the board keeps its own.
    for (const bool x : {true, false})
        polozky.push_back({QString::fromUtf8(x ? texty::ZA_X : texty::ZA_O), {}, [] { return TypHry != 3 && TypHry != 2; },
                           [] { return true; },
                           [x] {
                               if (Doplnky.HramZaX == x) return;
                               Doplnky.HramZaX = x;
                               if (!UlozDoplnky(SUBOR_S_DOPLNKAMI)) hlasky::Varovanie(texty::NEULOZENE_DOPLNKY);
                           },
                           QString::fromUtf8(texty::STRANA), [x] { return Doplnky.HramZaX == x; }, true});
    ovladanie::PridajPolozky(std::move(polozky));
}

void ZacniHru() {
    SkonciHru();
    Stav.Hra = true;
    VytvorSupera();
}

void SkonciHru() {
    ZrusPremyslanie();
    UvolniSupera();
    Stav.Hra = false;
}

bool Existuje() {
    return Stav.Hra;
}

void Odpovedz(std::optional<POINT> TahHraca) {
    if (!Stav.Hra || swap2::Prebieha()) return;
    // A hint still being sought is of no use after a move, and would hold the thread.
    ZrusRadu();
    if (!Stav.Mozog) {
        OdpovedPocitaca(TahHraca ? AI->UrobTah(TahHraca->X, TahHraca->Y) : AI->UrobTah(-1, -1));
        return;
    }
    Mysli();
}

bool Premysla() {
    return Stav.Uloha != 0 && Premyslanie().Caka(Stav.Uloha);
}

void VygumujPlochu() {
    ZrusPremyslanie();
    if (AI) AI->VygumujPlochu();
}

void ZrusPremyslanie() {
    if (Stav.Uloha != 0) Premyslanie().Zrus(Stav.Uloha);
    Dopremyslal();
}

void VratTah() {
    // AI takes back its last exchange; one it was given whole (DajTahy) it learns afresh.
    if (AI && !AI->VratTah()) DajTahy(Hra->Tahy);
}

void DajTahy(std::span<const THra::TTah> Tahy) {
    if (!AI) return;
    // Exchanges as if they had been played, so that each can be taken back; a person's move that
    // nothing answered yet (a board a five has finished) is only recorded.
    if (const std::optional<POINT> ludsky = prehravanie::NakrmPocitac(*AI, Tahy)) {
        AI->ZaznacTah(ludsky->X, ludsky->Y, !AI->MojSymbol);
        AI->OhodnotPolicka(ludsky->X, ludsky->Y);
    }
}

TPozicia Snimka() {
    return Snimka(*Hra);
}

TPozicia Snimka(const THra& h) {
    TPozicia p(NaBajt(h.PocetStlpcov(), "stlpce"), NaBajt(h.PocetRiadkov(), "riadky"));
    for (int32_t x = 0; x < h.PocetStlpcov(); ++x)
        for (int32_t y = 0; y < h.PocetRiadkov(); ++y) {
            const THra::TPolicko& c = h.Mriezka[static_cast<size_t>(x)][static_cast<size_t>(y)];
            if (!c) continue;
            p.Poloz(x, y, *c == THra::ZABLOKOVANE ? TObsah::Zablokovane : KamenStrany(*c == 1));
        }
    return p;
}

std::string NazovUrovne() {
    const TUrovenSupera& u = Uroven(Doplnky.Super);
    if (u.Kluc == std::string("iny")) return QFileInfo(QString::fromStdString(Doplnky.CudziProgram)).fileName().toStdString();
    return u.Text;
}

int PocetMozgov() {
    return pocetMozgov.load();
}

void Ukonci() {
    SkonciHru();
    if (casovac) delete casovac.data();
    UkonciPremyslanie();
}

} // namespace super
