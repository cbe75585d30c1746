#pragma once
// The searching level as it stood when it became the baseline of bench/ai/zapas, kept in a namespace
// of its own so that it links beside the level it is measured against. Never changed.
// The searching level. It answers at once when the move is forced (its own five, the block of a
// four), then looks for a win by continuous threats (Hrozby.h), guards against the other side's, and
// otherwise searches the tree (Strom.h) until its limit. Only the transposition tables outlive a move;
// they take at most the bytes given to the constructor and go with the object.

#include "stary/Cas.h"
#include "stary/Hodnotenie.h"
#include "ai/Pozicia.h"
#include "base/Typy.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace stary {

struct TVysledokHladania {
    std::optional<POINT> Tah; // none only when no empty cell is left
    // From Strana's view; beyond +-TMajster::ISTA_VYHRA a proven win (loss), VYHRA - |Hodnota| plies
    // from the five.
    int32_t Hodnota = 0;
    int32_t Hlbka = 0;
    uint64_t Uzly = 0;
    bool Vynuteny = false; // a forced move, answered without a search
    std::vector<POINT> Variant; // the expected continuation from Tah on, for debugging
};

class TTabulka;

class TMajster {
  public:
    static constexpr int32_t VYHRA = stary::VYHRA;
    static constexpr int32_t ISTA_VYHRA = stary::ISTA_VYHRA;
    // The tables take at most this many bytes unless told otherwise: 16 MiB.
    static constexpr size_t PREDVOLENE_BAJTY = size_t{16} << 20;

    explicit TMajster(size_t BajtovTabuliek = PREDVOLENE_BAJTY);
    ~TMajster();
    TMajster(const TMajster&) = delete;
    TMajster& operator=(const TMajster&) = delete;

    // The move for Strana (true X) in Pozicia, within Limit; returns soon once *Zrus becomes true, and
    // the caller then ignores the result. Deterministic for a node budget on a fresh or cleared
    // object (the tables carry what they learnt from one call into the next).
    TVysledokHladania NajdiTah(const TPozicia& Pozicia, bool Strana, const TLimitHladania& Limit,
                               const std::atomic<bool>* Zrus = nullptr);
    // Forgets what the tables learnt (a new game).
    void Vycisti();
    // What the tables hold: never more than the constructor's bytes.
    size_t BajtovTabuliek() const;

  private:
    std::unique_ptr<TTabulka> Tabulka;  // the tree search's
    std::unique_ptr<TTabulka> Hrozieb;  // the threat searches'
};

} // namespace stary
