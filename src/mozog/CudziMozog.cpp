#include "mozog/CudziMozog.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <stdexcept>

namespace {

// The manager's line end, as the protocol has it.
constexpr std::string_view KONIEC_RIADKU = "\r\n";
// time_left when only a move has a limit: a brain that divides the match's time still has plenty.
constexpr int64_t BEZ_LIMITU_ZAPASU = 2147483647;
// INFO game_type: the program plays a person. INFO rule: five or more (0), exactly five (1), renju
// (4); 2 adds play after a five.
constexpr int64_t PROTI_CLOVEKU = 0;
constexpr int64_t PRAVIDLO_VOLNE = 0, PRAVIDLO_PRESNE_PAT = 1, PRAVIDLO_POKRACUJE = 2, PRAVIDLO_RENJU = 4;

int64_t BityPravidla(pravidla::TPravidlo Pravidlo) {
    switch (Pravidlo) {
    case pravidla::TPravidlo::Volne:
        return PRAVIDLO_VOLNE;
    case pravidla::TPravidlo::Standard:
        return PRAVIDLO_PRESNE_PAT;
    case pravidla::TPravidlo::Renju:
        return PRAVIDLO_RENJU;
    }
    return PRAVIDLO_VOLNE;
}
// How long END may take to be written to a program about to be ended.
constexpr std::chrono::milliseconds CAS_NA_END{100};
// A cancelled program that leaves at once on SIGTERM is reaped before the cancel returns.
constexpr std::chrono::milliseconds CAS_PO_ZRUSENI{30};

bool Kamen(TObsah O) {
    return O == TObsah::Krizik || O == TObsah::Kruzok;
}

std::string Prikaz(TDruhPrikazu Druh, int32_t A = 0, int32_t B = 0, int32_t C = 0) {
    TPrikaz p;
    p.Druh = Druh;
    p.Cisla = {A, B, C};
    return ZapisPrikaz(p);
}

std::string Info(const char* Kluc, int64_t Hodnota) {
    TPrikaz p;
    p.Druh = TDruhPrikazu::Info;
    p.Kluc = Kluc;
    p.Hodnota = Hodnota;
    return ZapisPrikaz(p);
}

std::string Text(const std::vector<std::string>& Riadky) {
    std::string t;
    for (const std::string& r : Riadky) (t += r) += KONIEC_RIADKU;
    return t;
}

bool Prazdna(const TPozicia& P) {
    return std::all_of(P.Policka.begin(), P.Policka.end(), [](TObsah o) { return o == TObsah::Prazdne; });
}

} // namespace

TCudziMozog::TCudziMozog(std::string Cesta, TNastaveniaMozgu Nastavenia, std::vector<std::string> Argumenty)
    : FCesta(std::move(Cesta)), FNastavenia(Nastavenia), FArgumenty(std::move(Argumenty)) {}

TVysledokMozgu TCudziMozog::Zlyhanie(TChybaMozgu Chyba, std::string Podrobnosti, std::optional<POINT> Tah) {
    TVysledokMozgu v{Chyba, Tah, std::move(Podrobnosti), FProces.Skoncil(std::chrono::milliseconds(0))};
    // A program that still reads is told to go; a hung or dead one is not waited for.
    const bool citaVstup = Chyba == TChybaMozgu::OdmietolRozmer || Chyba == TChybaMozgu::Nezmysel ||
                           Chyba == TChybaMozgu::NeplatnyTah;
    if (citaVstup) FProces.Zapis(Text({Prikaz(TDruhPrikazu::End)}), {THodiny::now() + CAS_NA_END});
    FProces.Ukonci(citaVstup);
    FPripraveny = false;
    return v;
}

TVysledokMozgu TCudziMozog::Prerusene(TStav Stav) {
    if (Stav == TStav::Zrusene) {
        FPripraveny = false;
        FProces.Signal(SIGTERM);
        if (FProces.Skoncil(CAS_PO_ZRUSENI)) FProces.Ukonci(false);
        return {TChybaMozgu::Zrusene, {}, {}, {}};
    }
    if (Stav == TStav::Vyprsal) return Zlyhanie(TChybaMozgu::Neodpovedal, "no answer in time");
    // Its pipe closed: it has ended, or soon will; how, if it tells in time.
    const auto koniec = FProces.Skoncil(ZHOVIEVAVOST);
    TVysledokMozgu v = Zlyhanie(TChybaMozgu::Spadol, koniec ? koniec->Popis() : "closed its output");
    v.Koniec = koniec;
    return v;
}

std::optional<TVysledokMozgu> TCudziMozog::Posli(const std::vector<std::string>& Riadky,
                                                 THodiny::duration Cas, const std::atomic<bool>* Zrus,
                                                 TOdpoved& Odpoved) {
    const TCakanie cakanie{THodiny::now() + Cas, Zrus};
    TStav stav = FProces.Zapis(Text(Riadky), cakanie);
    if (stav != TStav::Hotovo) return Prerusene(stav);
    while ((stav = FProces.CitajRiadok(FRiadok, cakanie)) == TStav::Hotovo) {
        Odpoved = ParsujOdpoved(FRiadok);
        FRiadok = CistyText(FRiadok);
        if (Odpoved.Druh == TDruhOdpovede::Message) FSprava = CistyText(Odpoved.Text);
        // A line cut at the bound has not ended, and answers nothing: the wait goes on, to the deadline
        // if the program never ends it.
        else if (Odpoved.Druh != TDruhOdpovede::Debug && !FProces.PrilisDlhy())
            return std::nullopt;
    }
    return Prerusene(stav);
}

std::optional<TVysledokMozgu> TCudziMozog::PosliVolitelny(const std::string& Riadok,
                                                          const std::atomic<bool>* Zrus, bool& Ok) {
    TOdpoved o;
    if (auto v = Posli({Riadok}, FNastavenia.CasNaPrikaz, Zrus, o)) return v;
    Ok = o.Druh == TDruhOdpovede::Ok;
    // ERROR and UNKNOWN are how a program says it does not take an optional command.
    if (Ok || o.Druh == TDruhOdpovede::Error || o.Druh == TDruhOdpovede::Unknown) return std::nullopt;
    return Zlyhanie(TChybaMozgu::Nezmysel, FRiadok);
}

TVysledokMozgu TCudziMozog::Spusti(uint8_t VelX, uint8_t VelY, const std::atomic<bool>* Zrus) {
    Ukonci();
    FSprava.clear();
    if (const int chyba = FProces.Spusti(FCesta, FArgumenty); chyba != 0)
        return {TChybaMozgu::NedaSaSpustit, {}, std::strerror(chyba), {}};
    TOdpoved o;
    const std::string start =
        VelX == VelY ? Prikaz(TDruhPrikazu::Start, VelX) : Prikaz(TDruhPrikazu::RectStart, VelX, VelY);
    if (auto v = Posli({start}, FNastavenia.CasNaPrikaz, Zrus, o)) return *v;
    if (o.Druh == TDruhOdpovede::Error || o.Druh == TDruhOdpovede::Unknown)
        return Zlyhanie(TChybaMozgu::OdmietolRozmer, CistyText(o.Text));
    if (o.Druh != TDruhOdpovede::Ok) return Zlyhanie(TChybaMozgu::Nezmysel, FRiadok);
    // INFO has no answer.
    const std::vector<std::string> info = {
        Info("timeout_turn", FNastavenia.CasNaTah.count()),
        Info("timeout_match", FNastavenia.CasZapasu.count()),
        Info("max_memory", static_cast<int64_t>(FNastavenia.Pamat)),
        Info("game_type", PROTI_CLOVEKU),
        Info("rule", BityPravidla(FNastavenia.Pravidlo) | (FNastavenia.HraPokracuje ? PRAVIDLO_POKRACUJE : 0)),
    };
    const TStav stav = FProces.Zapis(Text(info), {THodiny::now() + FNastavenia.CasNaPrikaz, Zrus});
    if (stav != TStav::Hotovo) return Prerusene(stav);
    FZnama = TPozicia(VelX, VelY);
    FPoradie.clear();
    FPripraveny = true;
    return {};
}

std::optional<TVysledokMozgu> TCudziMozog::Vycisti(const std::atomic<bool>* Zrus) {
    if (Prazdna(FZnama)) return std::nullopt;
    bool ok = false;
    if (auto v = PosliVolitelny(Prikaz(TDruhPrikazu::Restart), Zrus, ok)) return v;
    if (ok) {
        FZnama = TPozicia(FZnama.VelX, FZnama.VelY);
        FPoradie.clear();
        return std::nullopt;
    }
    TVysledokMozgu v = Spusti(FZnama.VelX, FZnama.VelY, Zrus);
    if (v.Chyba != TChybaMozgu::Ziadna) return v;
    return std::nullopt;
}

std::optional<TVysledokMozgu> TCudziMozog::Nadvaz(const TPozicia& Plocha, TObsah Jeho,
                                                  const std::atomic<bool>* Zrus,
                                                  std::vector<std::string>& Ziadost,
                                                  std::optional<POINT>& Novy) {
    std::vector<POINT> odobrate, pridane;
    for (int32_t x = 0; x < Plocha.VelX; ++x)
        for (int32_t y = 0; y < Plocha.VelY; ++y) {
            const TObsah bolo = FZnama.Na(x, y), je = Plocha.Na(x, y);
            if (bolo == je) continue;
            if (!Kamen(je) && je != TObsah::Prazdne) return std::nullopt; // a new block needs BOARD
            if (!Kamen(bolo) && bolo != TObsah::Prazdne) return std::nullopt;
            if (Kamen(bolo)) odobrate.push_back({x, y});
            if (Kamen(je)) pridane.push_back({x, y});
        }
    if (FJeho != Jeho || pridane.size() != 1 || Plocha.Na(pridane[0].X, pridane[0].Y) == Jeho ||
        odobrate.size() > FPoradie.size())
        return std::nullopt;
    // Only the last stones the program learnt can be taken back, newest first.
    const std::size_t zostane = FPoradie.size() - odobrate.size();
    if (!std::is_permutation(FPoradie.begin() + static_cast<std::ptrdiff_t>(zostane), FPoradie.end(),
                             odobrate.begin(), odobrate.end()))
        return std::nullopt;
    while (FPoradie.size() > zostane) {
        const POINT p = FPoradie.back();
        bool ok = false;
        if (auto v = PosliVolitelny(Prikaz(TDruhPrikazu::Takeback, p.X, p.Y), Zrus, ok)) return v;
        if (!ok) return std::nullopt;
        FZnama.Poloz(p.X, p.Y, TObsah::Prazdne);
        FPoradie.pop_back();
    }
    Ziadost = {Prikaz(TDruhPrikazu::Turn, pridane[0].X, pridane[0].Y)};
    Novy = pridane[0];
    return std::nullopt;
}

TVysledokMozgu TCudziMozog::Tahni(const TPozicia& Plocha, TObsah Jeho, const std::atomic<bool>* Zrus,
                                  std::optional<std::chrono::milliseconds> Zostava) {
    if (!Kamen(Jeho)) throw std::invalid_argument("the program plays X or O");
    if (!FPripraveny || FZnama.VelX != Plocha.VelX || FZnama.VelY != Plocha.VelY) {
        TVysledokMozgu v = Spusti(Plocha.VelX, Plocha.VelY, Zrus);
        if (v.Chyba != TChybaMozgu::Ziadna) return v;
    }
    std::vector<std::string> ziadost;
    std::optional<POINT> novy; // the player's stone a TURN brings
    if (auto v = Nadvaz(Plocha, Jeho, Zrus, ziadost, novy)) return *v;
    if (ziadost.empty()) {
        std::vector<POINT> kamene;
        bool bloky = false;
        for (int32_t x = 0; x < Plocha.VelX; ++x)
            for (int32_t y = 0; y < Plocha.VelY; ++y) {
                bloky = bloky || Plocha.Na(x, y) == TObsah::Zablokovane;
                if (Kamen(Plocha.Na(x, y))) kamene.push_back({x, y});
            }
        // The stones it knew keep their order; the protocol lets a board come in any order, but a
        // program may care.
        std::vector<POINT> poradie;
        for (POINT p : FPoradie)
            if (Plocha.Na(p.X, p.Y) == FZnama.Na(p.X, p.Y)) poradie.push_back(p);
        for (POINT p : kamene)
            if (std::find(poradie.begin(), poradie.end(), p) == poradie.end()) poradie.push_back(p);
        if (auto v = Vycisti(Zrus)) return *v;
        if (!bloky && kamene.empty()) {
            ziadost = {Prikaz(TDruhPrikazu::Begin)};
        } else if (!bloky && kamene.size() == 1 && Plocha.Na(kamene[0].X, kamene[0].Y) != Jeho) {
            ziadost = {Prikaz(TDruhPrikazu::Turn, kamene[0].X, kamene[0].Y)};
            novy = kamene[0];
        } else {
            ziadost = {Prikaz(TDruhPrikazu::Board)};
            for (POINT p : poradie)
                ziadost.push_back(Prikaz(TDruhPrikazu::Policko, p.X, p.Y,
                                         Plocha.Na(p.X, p.Y) == Jeho ? POLE_VLASTNY : POLE_SUPEROV));
            for (int32_t x = 0; x < Plocha.VelX; ++x)
                for (int32_t y = 0; y < Plocha.VelY; ++y)
                    if (Plocha.Na(x, y) == TObsah::Zablokovane)
                        ziadost.push_back(Prikaz(TDruhPrikazu::Policko, x, y, POLE_ZABLOKOVANE));
            ziadost.push_back(Prikaz(TDruhPrikazu::Done));
            FPoradie = poradie;
        }
    }
    if (novy) FPoradie.push_back(*novy);

    ziadost.insert(ziadost.begin(), Info("time_left", Zostava ? Zostava->count() : BEZ_LIMITU_ZAPASU));
    // On a clock its own time left runs out on the game's side: the board is lost, the game goes on.
    TOdpoved o;
    if (auto v = Posli(ziadost, FNastavenia.CasNaTah + FNastavenia.Rezerva, Zrus, o)) return *v;
    if (o.Druh == TDruhOdpovede::Suggest) {
        // It proposes; the manager decides, and the program plays what it is told.
        const POINT navrh = o.Tah;
        if (auto v = Posli({Prikaz(TDruhPrikazu::Play, navrh.X, navrh.Y)}, FNastavenia.Rezerva, Zrus, o))
            return *v;
        // The protocol has it answer PLAY with the cell it was told; any other is no move of this game.
        if (o.Druh == TDruhOdpovede::Tah && (o.Tah.X != navrh.X || o.Tah.Y != navrh.Y))
            return Zlyhanie(TChybaMozgu::NeplatnyTah, FRiadok, o.Tah);
    }
    if (o.Druh != TDruhOdpovede::Tah) return Zlyhanie(TChybaMozgu::Nezmysel, FRiadok);
    if (!Plocha.NaPloche(o.Tah.X, o.Tah.Y) || Plocha.Na(o.Tah.X, o.Tah.Y) != TObsah::Prazdne)
        return Zlyhanie(TChybaMozgu::NeplatnyTah, FRiadok, o.Tah);
    FZnama = Plocha;
    FZnama.Poloz(o.Tah.X, o.Tah.Y, Jeho);
    FJeho = Jeho;
    FPoradie.push_back(o.Tah);
    return {TChybaMozgu::Ziadna, o.Tah, {}, {}};
}

void TCudziMozog::Ukonci() {
    if (FProces.Bezi() && FPripraveny)
        FProces.Zapis(Text({Prikaz(TDruhPrikazu::End)}), {THodiny::now() + CAS_NA_END});
    FProces.Ukonci(FPripraveny);
    FPripraveny = false;
}
