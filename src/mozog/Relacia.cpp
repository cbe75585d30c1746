#include "mozog/Relacia.h"

#include <algorithm>

namespace {

// Time the brain keeps back from what the manager allows: the pipe both ways, building the
// position, and the search's last step after its deadline. A tenth of the time on top covers a
// loaded machine's slower steps in a long think.
constexpr int64_t REZERVA_MS = 30;
// The least a search is given, even when the manager allows nothing ("as fast as it can").
constexpr int64_t NAJMENEJ_MS = 10;
// A day: longer limits are no limit, and a deadline must stay within the clock's range.
constexpr int64_t NAJVIAC_MS = int64_t{24} * 3600 * 1000;
// Of the time left for a match, a move may take this share: the time shrinks as the match goes on and
// is never used up.
constexpr int64_t TAHOV_DO_KONCA = 15;
// Under max_memory: what the program needs besides the tables (code, stacks, buffers), and the least
// table worth having.
constexpr int64_t PAMAT_PROGRAMU = int64_t{8} << 20;
constexpr int64_t NAJMENSIE_TABULKY = int64_t{1} << 20;
// INFO rule: exactly five (1) and renju (4), alone; bit 2, play going on after a five, is this game's
// own variant and needs nothing of the brain but the blocked cells BOARD gives. Other bits (caro,
// and anything later) and both rules at once are not played.
constexpr int64_t PRESNE_PAT = 1, POKRACUJE = 2, RENJU = 4;

void Chyba(std::vector<std::string>& Vystup, std::string Text) {
    Vystup.push_back(ZapisOdpoved({TDruhOdpovede::Error, {}, std::move(Text)}));
}

// INFO has no answer: a manager would take any other line for the answer to its next command.
void Sprava(std::vector<std::string>& Vystup, std::string Text) {
    Vystup.push_back(ZapisOdpoved({TDruhOdpovede::Message, {}, std::move(Text)}));
}

std::string Policko(int32_t X, int32_t Y) {
    return std::to_string(X) + ',' + std::to_string(Y);
}

bool Kamen(TObsah O) {
    return O == TObsah::Krizik || O == TObsah::Kruzok;
}

} // namespace

bool TRelacia::Spracuj(std::string_view Riadok, bool PrilisDlhy, THodiny::time_point Prijaty,
                       std::vector<std::string>& Vystup) {
    struct TPravidlo {
        TDruhPrikazu Druh;
        void (TRelacia::*Obsluha)(const TPrikaz&, std::vector<std::string>&);
        bool PotrebujePlochu;
    };
    static constexpr TPravidlo PRAVIDLA[] = {
        {TDruhPrikazu::Start, &TRelacia::Start, false},
        {TDruhPrikazu::RectStart, &TRelacia::Start, false},
        {TDruhPrikazu::Restart, &TRelacia::Restart, true},
        {TDruhPrikazu::Begin, &TRelacia::Begin, true},
        {TDruhPrikazu::Turn, &TRelacia::Turn, true},
        {TDruhPrikazu::Play, &TRelacia::Play, true},
        {TDruhPrikazu::Takeback, &TRelacia::Takeback, true},
        {TDruhPrikazu::Board, &TRelacia::Board, false},
        {TDruhPrikazu::Info, &TRelacia::Info, false},
        {TDruhPrikazu::About, &TRelacia::About, false},
    };

    FPrijaty = Prijaty;
    // A line of spaces is as empty as an empty line, which the manager's side never sends either.
    if (Riadok.find_first_not_of(" \t") == std::string_view::npos) return true;
    const TPrikaz p = ParsujPrikaz(Riadok);
    // What the line meant, though its parameters be wrong: the manager counts the answers by that,
    // so END ends, INFO has no answer, and BOARD reads up to DONE whatever follows their keyword.
    const TDruhPrikazu mienil = PrikazRiadku(Riadok);
    if (mienil == TDruhPrikazu::End) return false;
    if (FCitaPlochu) return RiadokPlochy(p, mienil, PrilisDlhy, Vystup);
    if (mienil == TDruhPrikazu::Board && p.Druh != TDruhPrikazu::Board) {
        Board(p, Vystup);
        FChybaPlochy = PrilisDlhy ? "line too long" : p.Text;
    } else if (mienil == TDruhPrikazu::Info && (PrilisDlhy || p.Druh != TDruhPrikazu::Info)) {
        Sprava(Vystup, "INFO not taken: " + (PrilisDlhy ? std::string("line too long") : p.Text));
    } else if (mienil == TDruhPrikazu::Stop) {
        // Nothing to stop: the search it was meant for has already answered.
    } else if (PrilisDlhy) {
        Chyba(Vystup, "line too long");
    } else if (p.Druh == TDruhPrikazu::Neznamy) {
        Vystup.push_back(ZapisOdpoved({TDruhOdpovede::Unknown, {}, "command " + p.Text}));
    } else if (p.Druh == TDruhPrikazu::Zly) {
        Chyba(Vystup, p.Text);
    } else if (const auto* r = std::find_if(std::begin(PRAVIDLA), std::end(PRAVIDLA),
                                            [&](const TPravidlo& q) { return q.Druh == p.Druh; });
               r == std::end(PRAVIDLA)) {
        Chyba(Vystup, "DONE and x,y,field lines belong between BOARD and DONE");
    } else if (r->PotrebujePlochu && !FPlocha) {
        Chyba(Vystup, "no board yet: START or RECTSTART first");
    } else {
        (this->*r->Obsluha)(p, Vystup);
    }
    return true;
}

void TRelacia::Start(const TPrikaz& P, std::vector<std::string>& Vystup) {
    const int32_t x = P.Cisla[0], y = P.Druh == TDruhPrikazu::Start ? P.Cisla[0] : P.Cisla[1];
    const auto rozmer = [](int32_t n) { return n >= MIN_ROZMER_MOZGU && n <= TPozicia::MAX_ROZMER; };
    if (!rozmer(x) || !rozmer(y)) {
        Chyba(Vystup, "unsupported size " + std::to_string(x) + "x" + std::to_string(y) +
                          ": each side from " + std::to_string(MIN_ROZMER_MOZGU) + " to " +
                          std::to_string(TPozicia::MAX_ROZMER));
        return;
    }
    FPlocha.emplace(static_cast<uint8_t>(x), static_cast<uint8_t>(y));
    FHladac.NovaHra(BajtovTabuliek());
    FZostavaZapasu = FTimeoutMatch;
    Vystup.push_back(ZapisOdpoved({TDruhOdpovede::Ok, {}, {}}));
}

void TRelacia::Restart(const TPrikaz&, std::vector<std::string>& Vystup) {
    FPlocha.emplace(FPlocha->VelX, FPlocha->VelY);
    FHladac.NovaHra(BajtovTabuliek());
    FZostavaZapasu = FTimeoutMatch;
    Vystup.push_back(ZapisOdpoved({TDruhOdpovede::Ok, {}, {}}));
}

void TRelacia::Begin(const TPrikaz&, std::vector<std::string>& Vystup) {
    Tahni(Vystup);
}

bool TRelacia::VolnePolicko(const TPrikaz& P, std::vector<std::string>& Vystup) const {
    const int32_t x = P.Cisla[0], y = P.Cisla[1];
    if (!FPlocha->NaPloche(x, y)) {
        Chyba(Vystup, Policko(x, y) + " is off the board");
        return false;
    }
    if (FPlocha->Na(x, y) != TObsah::Prazdne) {
        Chyba(Vystup, Policko(x, y) + " is not empty");
        return false;
    }
    return true;
}

void TRelacia::Turn(const TPrikaz& P, std::vector<std::string>& Vystup) {
    if (!VolnePolicko(P, Vystup)) return;
    FPlocha->Poloz(P.Cisla[0], P.Cisla[1], SUPEROV);
    Tahni(Vystup);
}

// The manager plays the brain's stone where it says (after a SUGGEST) and hears it back.
void TRelacia::Play(const TPrikaz& P, std::vector<std::string>& Vystup) {
    if (!VolnePolicko(P, Vystup)) return;
    FPlocha->Poloz(P.Cisla[0], P.Cisla[1], VLASTNY);
    Vystup.push_back(ZapisOdpoved({TDruhOdpovede::Tah, {P.Cisla[0], P.Cisla[1]}, {}}));
}

void TRelacia::Takeback(const TPrikaz& P, std::vector<std::string>& Vystup) {
    const int32_t x = P.Cisla[0], y = P.Cisla[1];
    if (!FPlocha->NaPloche(x, y) || !Kamen(FPlocha->Na(x, y))) {
        Chyba(Vystup, "no stone to take back at " + Policko(x, y));
        return;
    }
    FPlocha->Poloz(x, y, TObsah::Prazdne);
    Vystup.push_back(ZapisOdpoved({TDruhOdpovede::Ok, {}, {}}));
}

void TRelacia::Board(const TPrikaz&, std::vector<std::string>&) {
    // The lines up to DONE are read even without a board, so that none of them is taken for a
    // command; DONE then answers the fault.
    FCitaPlochu = true;
    FNovaPlocha.reset();
    FChybaPlochy.clear();
    if (FPlocha)
        FNovaPlocha.emplace(FPlocha->VelX, FPlocha->VelY);
    else
        FChybaPlochy = "no board yet: START or RECTSTART first";
}

bool TRelacia::RiadokPlochy(const TPrikaz& P, TDruhPrikazu Mienil, bool PrilisDlhy,
                            std::vector<std::string>& Vystup) {
    const auto zaznac = [&](std::string Chyba) {
        if (FChybaPlochy.empty()) FChybaPlochy = std::move(Chyba);
    };
    if (PrilisDlhy)
        zaznac("line too long in BOARD");
    else if (Mienil == TDruhPrikazu::Done && P.Druh != TDruhPrikazu::Done)
        zaznac(P.Text);
    if (Mienil == TDruhPrikazu::Done) {
        FCitaPlochu = false;
        if (!FChybaPlochy.empty()) {
            Chyba(Vystup, "BOARD not taken: " + FChybaPlochy);
        } else {
            FPlocha = std::move(FNovaPlocha);
            Tahni(Vystup);
        }
        FNovaPlocha.reset();
        return true;
    }
    if (PrilisDlhy) return true;
    if (P.Druh != TDruhPrikazu::Policko) {
        zaznac("BOARD takes x,y,field lines up to DONE");
    } else if (FNovaPlocha) {
        const int32_t x = P.Cisla[0], y = P.Cisla[1], pole = P.Cisla[2];
        if (!FNovaPlocha->NaPloche(x, y))
            zaznac(Policko(x, y) + " is off the board");
        else if (pole < POLE_VLASTNY || pole > POLE_ZABLOKOVANE)
            zaznac("the field of " + Policko(x, y) + " is not 1, 2 or 3");
        else if (FNovaPlocha->Na(x, y) != TObsah::Prazdne)
            zaznac(Policko(x, y) + " is given twice");
        else
            FNovaPlocha->Poloz(x, y,
                               pole == POLE_VLASTNY   ? VLASTNY
                               : pole == POLE_SUPEROV ? SUPEROV
                                                      : TObsah::Zablokovane);
    }
    return true;
}

void TRelacia::Info(const TPrikaz& P, std::vector<std::string>& Vystup) {
    // Other keys (game_type, evaluate, folder, and any the brain does not know) change nothing.
    if (!CiselnyKluc(P.Kluc) || P.Kluc == "game_type") return;
    if (P.Hodnota < 0 && P.Kluc != "time_left") {
        Sprava(Vystup, "INFO not taken: " + P.Kluc + " must not be negative");
    } else if (P.Kluc == "thread_num") {
        FVlakna = P.Hodnota;
    } else if (P.Kluc == "timeout_turn") {
        FTimeoutTurn = P.Hodnota;
    } else if (P.Kluc == "timeout_match") {
        // A limit that appears or changes restarts the brain's own count until time_left corrects it.
        if (P.Hodnota != FTimeoutMatch) FZostavaZapasu = P.Hodnota;
        FTimeoutMatch = P.Hodnota;
    } else if (P.Kluc == "time_left") {
        FZostavaZapasu = P.Hodnota;
    } else if (P.Kluc == "max_memory") {
        FMaxMemory = P.Hodnota;
    } else if (P.Kluc == "rule") {
        const int64_t v = P.Hodnota;
        if ((v & ~(PRESNE_PAT | POKRACUJE | RENJU)) != 0 || ((v & PRESNE_PAT) && (v & RENJU))) {
            // Not an answer: the manager expects none to INFO. The brain plays five or more meanwhile.
            Sprava(Vystup, "INFO rule " + P.Text +
                               " is not played: it plays five or more in a row (freestyle), exactly five (1) "
                               "or renju (4), each with 2 to play on after a five");
            FPravidlo = pravidla::TPravidlo::Volne;
        } else {
            FPravidlo = (v & RENJU)        ? pravidla::TPravidlo::Renju
                        : (v & PRESNE_PAT) ? pravidla::TPravidlo::Standard
                                           : pravidla::TPravidlo::Volne;
        }
    }
}

void TRelacia::About(const TPrikaz&, std::vector<std::string>& Vystup) {
    Vystup.push_back(std::string("name=\"Trelun\", version=\"") + TRELUN_VERZIA +
                     "\", author=\"Trelun\", country=\"SK\", www=\"https://trelun.sk/\"");
}

void TRelacia::Tahni(std::vector<std::string>& Vystup) {
    if (std::find(FPlocha->Policka.begin(), FPlocha->Policka.end(), TObsah::Prazdne) ==
        FPlocha->Policka.end()) {
        Chyba(Vystup, "the board is full");
        return;
    }
    // Under renju the brain is black when it is to move with as many stones as the manager: it
    // opened (or BEGIN on an empty board).
    const bool cierny = std::count(FPlocha->Policka.begin(), FPlocha->Policka.end(), VLASTNY) ==
                        std::count(FPlocha->Policka.begin(), FPlocha->Policka.end(), SUPEROV);
    TVysledokHladania v =
        FHladac.Hladaj(*FPlocha, true, LimitTahu(FPrijaty), BajtovTabuliek(), FPravidlo, cierny);
    // The search's answer is checked like anyone's: a brain never plays a cell it may not.
    if (!v.Tah || !FPlocha->NaPloche(v.Tah->X, v.Tah->Y) ||
        FPlocha->Na(v.Tah->X, v.Tah->Y) != TObsah::Prazdne) {
        Chyba(Vystup, "the search found no move");
        return;
    }
    if (FPravidlo == pravidla::TPravidlo::Renju && cierny) {
        // The referee sees the brain's stones as black's (X's); a forbidden answer gives way to the
        // nearest allowed cell.
        pravidla::TRozhodca r = FPlocha->Rozhodca();
        if (r.JeZakazany(v.Tah->X, v.Tah->Y)) {
            std::optional<POINT> najblizsi;
            int64_t vzdialenost = INT64_MAX;
            for (int32_t x = 0; x < FPlocha->VelX; ++x)
                for (int32_t y = 0; y < FPlocha->VelY; ++y) {
                    const int64_t dx = x - v.Tah->X, dy = y - v.Tah->Y;
                    if (dx * dx + dy * dy < vzdialenost && r.MozeHrat(FPravidlo, x, y, true)) {
                        vzdialenost = dx * dx + dy * dy;
                        najblizsi = POINT{x, y};
                    }
                }
            if (!najblizsi) {
                Chyba(Vystup, "every empty cell is forbidden");
                return;
            }
            v.Tah = najblizsi;
        }
    }
    FPlocha->Poloz(v.Tah->X, v.Tah->Y, VLASTNY);
    if (FTimeoutMatch > 0)
        FZostavaZapasu -=
            std::chrono::duration_cast<std::chrono::milliseconds>(THodiny::now() - FPrijaty).count();
    Vystup.push_back(ZapisOdpoved({TDruhOdpovede::Tah, *v.Tah, {}}));
}

TLimitHladania TRelacia::LimitTahu(THodiny::time_point Prijaty) const {
    int64_t cas = std::min(FTimeoutTurn.value_or(PREDVOLENY_CAS_NA_TAH.count()), NAJVIAC_MS);
    if (FTimeoutMatch > 0) cas = std::min(cas, std::max<int64_t>(FZostavaZapasu, 0) / TAHOV_DO_KONCA);
    TLimitHladania limit;
    limit.Koniec = Prijaty + std::chrono::milliseconds(std::max(cas - REZERVA_MS - cas / 10, NAJMENEJ_MS));
    return limit;
}

std::size_t TRelacia::BajtovTabuliek() const {
    constexpr auto predvolene = static_cast<int64_t>(TMajster::PREDVOLENE_BAJTY);
    if (FMaxMemory <= 0) return TMajster::PREDVOLENE_BAJTY;
    return static_cast<std::size_t>(
        std::clamp((FMaxMemory - PAMAT_PROGRAMU) / 2, NAJMENSIE_TABULKY, predvolene));
}
