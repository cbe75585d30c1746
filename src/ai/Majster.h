#pragma once
// The searching level. It answers at once when the move is forced (its own five, the block of a
// four), then looks for a win by continuous threats (Hrozby.h), guards against the other side's, and
// otherwise searches the tree (Strom.h) until its limit. Only the transposition tables outlive a move;
// they take at most the bytes given to the constructor and go with the object. The tree search may
// run on several threads that share its table (NastavVlakna); on one it is deterministic for a node
// budget.

#include "ai/Cas.h"
#include "ai/Hodnotenie.h"
#include "ai/Pozicia.h"
#include "base/Typy.h"
#include "pravidla/Pravidla.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct TVysledokHladania {
    std::optional<POINT> Tah; // none only when no empty cell is left
    // From Strana's view; beyond +-TMajster::ISTA_VYHRA a proven win (loss), VYHRA - |Hodnota| plies
    // from the five.
    int32_t Hodnota = 0;
    int32_t Hlbka = 0;
    uint64_t Uzly = 0;
    bool Vynuteny = false; // a forced move, answered without a search
    std::vector<POINT> Variant; // the expected continuation from Tah on, for debugging
    // Where the move's time went (microseconds of the wall clock), for the measurements.
    struct TRozpis {
        int64_t VlastneUs = 0; // own wins by fours and by threats
        int64_t JehoUs = 0;    // the other side's threats and the checks of the moves against them
        int64_t StromUs = 0;   // the tree
        // The nodes of each part on the calling thread.
        uint64_t VlastneUzlov = 0, JehoUzlov = 0, StromUzlov = 0;
        bool Napate = false;   // a threat search ran out, or a defence stayed unproven
        bool Orezana = false;  // the tree's last iteration was cut by the guard
    } Rozpis;
};

class TTabulka;

class TMajster {
  public:
    static constexpr int32_t VYHRA = ::VYHRA;
    static constexpr int32_t ISTA_VYHRA = ::ISTA_VYHRA;
    // The tables take at most this many bytes unless told otherwise: 16 MiB.
    static constexpr size_t PREDVOLENE_BAJTY = size_t{16} << 20;

    explicit TMajster(size_t BajtovTabuliek = PREDVOLENE_BAJTY);
    ~TMajster();
    TMajster(const TMajster&) = delete;
    TMajster& operator=(const TMajster&) = delete;

    // The move for Strana (true X) in Pozicia, within Limit; returns soon once *Zrus becomes true,
    // with the best move found so far (always one on an empty cell: the console brain plays it when
    // its manager says stop; the game ignores it). Deterministic for a node budget on one thread and
    // a fresh or cleared object (the tables carry what they learnt from one call into the next); the
    // budget counts the main thread's nodes, the result's Uzly every thread's.
    // Under another rule than freestyle, the referee has the last word at the root: a five that does
    // not score is no forced win, a five of the other side that does not score needs no block, and
    // the move is never a cell the rule forbids Strana (renju's for X). Below the root the threat
    // searches (Hrozby.h) and the tree ask the same referee.
    TVysledokHladania NajdiTah(const TPozicia& Pozicia, bool Strana, const TLimitHladania& Limit,
                               const std::atomic<bool>* Zrus = nullptr,
                               pravidla::TPravidlo Pravidlo = pravidla::TPravidlo::Volne);
    // Forgets what the tables learnt (a new game).
    void Vycisti();
    // What the tables hold: never more than the constructor's bytes.
    size_t BajtovTabuliek() const;
    // How many threads the tree search runs on (1 unless told; below 1 counts as 1, above
    // NAJVIAC_VLAKIEN as that). The helpers search the same moves and share the table, so the main
    // thread finds more of its positions there; they start and end with each search, and inherit the
    // calling thread's priority, five nice steps lower; after a cancel, or at the deadline, the call
    // returns without waiting for them, and the next call, Vycisti or the destructor does. Not while
    // NajdiTah runs.
    void NastavVlakna(int Pocet);
    int Vlakna() const { return PocetVlakien; }
    static constexpr int NAJVIAC_VLAKIEN = 64;

  private:
    std::unique_ptr<TTabulka> Tabulka;  // the tree search's
    std::unique_ptr<TTabulka> Hrozieb;  // the threat searches'
    int PocetVlakien = 1;
    // The helper threads of the last search while they may still run (after a cancel); declared
    // after the tables they use, so they end first.
    struct TPomocnici;
    std::unique_ptr<TPomocnici> Pomocnici;
    // Stops and waits for the last search's helpers.
    void Dokonci();
};
