#pragma once
// The beginner level: never misses its own five or a block of a four, otherwise plays loosely.
// Unfinished: this first version only fixes the interface.

#include "ai/Pozicia.h"
#include "base/Typy.h"

#include <cstdint>
#include <optional>

class TZaciatocnik {
  public:
    explicit TZaciatocnik(uint64_t Zarodok); // its own randomness, seeded by the caller
    // None only when no empty cell is left.
    std::optional<POINT> NajdiTah(const TPozicia& Pozicia, bool Strana);

  private:
    uint64_t Stav;
};
