#pragma once
// What the analysis tells of a searched position, from the search's result: a forced win found for
// either side, and within how many of the winner's moves, or who stands better. Only the searching
// level's public result is read (its value and its expected line).

#include "ai/Majster.h"

#include <atomic>
#include <optional>
#include <string>

namespace rozbor {

struct TVerdikt {
    // The side that wins by force, when a win is proven.
    std::optional<bool> Vitaz;
    // The winner's moves up to its five, at the latest (its next move counts one); 0 when the search
    // proved the win without counting them.
    int32_t Tahov = 0;
    // Otherwise the value from X's view.
    int32_t Hodnota = 0;
};

// Strana is to move in the position searched.
TVerdikt Posud(bool Strana, const TVysledokHladania& Vysledok);
// Counts the moves of a win the search proved without counting: Strana (to move) plays the searching
// level's moves (Uzly nodes each), the defender every block of every four it faces and, where it
// faces none, its own searched choice. The most moves any of those lines took to the five; none
// when a line takes more than Najviac, the defender makes five, or Zrus comes. Both sides search and
// score under Pravidlo.
std::optional<int32_t> Dohraj(TMajster& Utocnik, TMajster& Obranca, TPozicia Pozicia, bool Strana, uint64_t Uzly,
                              int32_t Najviac, const std::atomic<bool>* Zrus = nullptr,
                              pravidla::TPravidlo Pravidlo = pravidla::TPravidlo::Volne);
// The part of the line Strana (to move) expects that is played by the rule: up to the first move its
// side may not play there under Pravidlo (renju's cells for X), or one on an occupied cell.
std::vector<POINT> HratelnaCast(TPozicia Pozicia, bool Strana, const std::vector<POINT>& Variant,
                                pravidla::TPravidlo Pravidlo);
// "X vyhrá najneskôr za 7 ťahov", "O vyhrá najneskôr za 1 ťah", "X má vynútenú výhru" (not counted),
// "Lepšie stojí X (+2,5)", "Vyrovnaná pozícia".
std::string Text(const TVerdikt& Verdikt);

} // namespace rozbor
