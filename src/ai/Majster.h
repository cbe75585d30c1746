#pragma once
// The searching level: threat-space search for forced wins and defences inside an alpha-beta search
// with iterative deepening. Unfinished: this first version only fixes the interface.

#include "ai/Pozicia.h"
#include "base/Typy.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

struct TLimitHladania {
    std::chrono::steady_clock::time_point Koniec = std::chrono::steady_clock::time_point::max();
    uint64_t MaxUzlov = 0; // 0: no node budget. Tests use budgets: deterministic.
};

struct TVysledokHladania {
    std::optional<POINT> Tah; // none only when no empty cell is left
    int32_t Hodnota = 0;      // from Strana's view; a proven win/loss is marked
    int32_t Hlbka = 0;
    uint64_t Uzly = 0;
    bool Vynuteny = false; // a forced move, answered without a search
};

class TMajster {
  public:
    // The transposition table takes at most this many bytes; 16 MiB unless told otherwise.
    static constexpr size_t PREDVOLENE_BAJTY = size_t{16} << 20;

    explicit TMajster(size_t BajtovTabuliek = PREDVOLENE_BAJTY);
    ~TMajster();
    TMajster(const TMajster&) = delete;
    TMajster& operator=(const TMajster&) = delete;

    // The move for Strana (true X) in Pozicia, within Limit; returns soon once *Zrus becomes true, and
    // the caller then ignores the result. Deterministic for a node budget.
    TVysledokHladania NajdiTah(const TPozicia& Pozicia, bool Strana, const TLimitHladania& Limit,
                               const std::atomic<bool>* Zrus = nullptr);
    // Forgets what the tables learnt (a new game).
    void Vycisti();

  private:
    size_t Bajtov;
};
