#pragma once
// What the analysis tells of a searched position, from the search's result: a forced win found for
// either side, and within how many of the winner's moves, or who stands better. Only the searching
// level's public result is read (its value and its expected line).

#include "ai/Majster.h"

#include <optional>
#include <string>

namespace rozbor {

struct TVerdikt {
    // The side that wins by force, when a win is proven.
    std::optional<bool> Vitaz;
    // The winner's moves up to its five, at the latest (its next move counts one).
    int32_t Tahov = 0;
    // Otherwise the value from X's view.
    int32_t Hodnota = 0;
};

// Strana is to move in the position searched.
TVerdikt Posud(bool Strana, const TVysledokHladania& Vysledok);
// "X vyhrá najneskôr za 7 ťahov", "O vyhrá najneskôr za 1 ťah", "Lepšie stojí X (+2,5)",
// "Vyrovnaná pozícia".
std::string Text(const TVerdikt& Verdikt);

} // namespace rozbor
