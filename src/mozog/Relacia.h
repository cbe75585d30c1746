#pragma once
// A brain's side of one conversation with a manager: the board as the manager has described it, the
// time and memory it allows, and the answer to every line. The session only keeps the protocol;
// the move comes from a THladac, which for the console brain is the searching level.

#include "ai/Majster.h"
#include "ai/Pozicia.h"
#include "mozog/Prikazy.h"
#include "mozog/Riadky.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class THladac {
  public:
    virtual ~THladac() = default;
    // The move for Strana in Pozicia within Limit, its tables taking at most BajtovTabuliek, under
    // Pravidlo; under renju Cierny is the side that opened, the one the rule forbids cells.
    virtual TVysledokHladania Hladaj(const TPozicia& Pozicia, bool Strana, const TLimitHladania& Limit,
                                     std::size_t BajtovTabuliek, pravidla::TPravidlo Pravidlo,
                                     bool Cierny) = 0;
    // A new game: nothing learnt in the last one applies. Tables of at most BajtovTabuliek are
    // made now, while no move's clock runs: making them is no small part of a short move.
    virtual void NovaHra(std::size_t BajtovTabuliek) = 0;
};

// A board side the brain plays on: smaller boards hold no five worth a search.
inline constexpr int32_t MIN_ROZMER_MOZGU = 5;
// Without INFO timeout_turn a move takes at most this long.
inline constexpr std::chrono::milliseconds PREDVOLENY_CAS_NA_TAH{1000};

class TRelacia {
  public:
    explicit TRelacia(THladac& Hladac) : FHladac(Hladac) {}

    // One line from the manager, received at Prijaty (a move's clock runs from then). The answer
    // lines are appended to Vystup, without their ends. False once the manager has said END.
    bool Spracuj(std::string_view Riadok, bool PrilisDlhy, THodiny::time_point Prijaty,
                 std::vector<std::string>& Vystup);

    // None before START.
    const std::optional<TPozicia>& Plocha() const { return FPlocha; }
    // The rule INFO rule chose: freestyle until it says otherwise, and for bits it cannot play.
    pravidla::TPravidlo Pravidlo() const { return FPravidlo; }
    // The brain's own stones and the manager's, as the session keeps them.
    static constexpr TObsah VLASTNY = TObsah::Krizik;
    static constexpr TObsah SUPEROV = TObsah::Kruzok;
    // Between BOARD and DONE.
    bool CitaPlochu() const { return FCitaPlochu; }

    // The search's limit for a move asked for at Prijaty: the time the manager allows, less a margin
    // for reading, answering and the search's own last step.
    TLimitHladania LimitTahu(THodiny::time_point Prijaty) const;
    // The tables' bound under INFO max_memory.
    std::size_t BajtovTabuliek() const;
    // The threads the manager allows the search (INFO thread_num); one when it has not said, or said 0.
    int64_t Vlakna() const { return std::max<int64_t>(FVlakna.value_or(1), 1); }

  private:
    void Start(const TPrikaz& P, std::vector<std::string>& Vystup);
    void Restart(const TPrikaz& P, std::vector<std::string>& Vystup);
    void Begin(const TPrikaz& P, std::vector<std::string>& Vystup);
    void Turn(const TPrikaz& P, std::vector<std::string>& Vystup);
    void Play(const TPrikaz& P, std::vector<std::string>& Vystup);
    void Takeback(const TPrikaz& P, std::vector<std::string>& Vystup);
    void Board(const TPrikaz& P, std::vector<std::string>& Vystup);
    void Info(const TPrikaz& P, std::vector<std::string>& Vystup);
    void About(const TPrikaz& P, std::vector<std::string>& Vystup);
    // A line between BOARD and DONE.
    bool RiadokPlochy(const TPrikaz& P, TDruhPrikazu Mienil, bool PrilisDlhy,
                      std::vector<std::string>& Vystup);
    // Searches, plays and answers the move.
    void Tahni(std::vector<std::string>& Vystup);
    bool VolnePolicko(const TPrikaz& P, std::vector<std::string>& Vystup) const;

    THladac& FHladac;
    std::optional<TPozicia> FPlocha;
    bool FCitaPlochu = false;
    std::optional<TPozicia> FNovaPlocha; // being read between BOARD and DONE; none without a board
    std::string FChybaPlochy;            // the first fault in it
    THodiny::time_point FPrijaty{};

    std::optional<int64_t> FTimeoutTurn; // ms; 0: as fast as it can
    int64_t FTimeoutMatch = 0;           // ms; 0: no limit for the match
    int64_t FZostavaZapasu = 0;          // ms left of the match, by time_left or by the brain's own count
    int64_t FMaxMemory = 0;              // bytes; 0: no limit
    std::optional<int64_t> FVlakna;      // INFO thread_num
    pravidla::TPravidlo FPravidlo = pravidla::TPravidlo::Volne;
};
