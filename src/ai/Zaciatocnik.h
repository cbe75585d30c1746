#pragma once
// The beginner level: it never lets its own five go and always blocks a four (of an open four, one
// end), so it looks like it plays; otherwise it picks loosely among the cells the searching level's
// pattern knowledge finds urgent, and now and then any cell near the stones.

#include "ai/Pozicia.h"
#include "base/Typy.h"
#include "pravidla/Pravidla.h"

#include <cstdint>
#include <optional>

class TZaciatocnik {
  public:
    explicit TZaciatocnik(uint64_t Zarodok); // its own randomness, seeded by the caller
    // None only when no empty cell is left. The same seed and the same positions give the same moves.
    // Under another rule than freestyle it completes only a line that scores and never plays a cell
    // the rule forbids it.
    std::optional<POINT> NajdiTah(const TPozicia& Pozicia, bool Strana,
                                  pravidla::TPravidlo Pravidlo = pravidla::TPravidlo::Volne);

  private:
    uint32_t Nahodne(uint32_t Rozsah);
    uint64_t Stav;
};
