#pragma once
// The static evaluation of a position and the urgency of a move, both read off the board's kept sums,
// counts and cell worths (Tvary.h), and the scale of a won position.

#include "ai/Tvary.h"

#include <array>
#include <cstdint>

class TDoska;

// A won position is worth VYHRA less the plies to the five; anything beyond ISTA_VYHRA is proven.
inline constexpr int32_t VYHRA = 1'000'000;
inline constexpr int32_t ISTA_VYHRA = VYHRA - 1'000;

// How good the position is for NaTahu, who is to move: what every empty cell is worth to him less
// what it is worth to the other side. Never reaches ISTA_VYHRA.
// The openings weigh a position's balance with it.
int32_t Ohodnot(const TDoska& Doska, bool NaTahu);

// What the leaves weigh: for the side to move (the first ZNAKOV_STRANY) and then for the other side,
// how many (empty cell, line) pairs have each shape (TTvar's order) and how many empty cells have
// each class (TTrieda's order).
inline constexpr int32_t ZNAKOV_STRANY = POCET_TVAROV + POCET_TRIED;
inline constexpr int32_t ZNAKOV_LISTKA = 2 * ZNAKOV_STRANY;
using TZnakyListka = std::array<int32_t, ZNAKOV_LISTKA>;
// One weight per count, in the same order.
using TVahyListka = std::array<int32_t, ZNAKOV_LISTKA>;
TZnakyListka ZnakyListka(const TDoska& Doska, bool NaTahu);
// The weighted counts, clamped as Ohodnot is.
int32_t OhodnotVahami(const TDoska& Doska, bool NaTahu, const TVahyListka& Vahy);
// The search's leaves: OhodnotVahami with the tuned weights (VahyListka.h).
int32_t OhodnotListok(const TDoska& Doska, bool NaTahu);
// How urgent a stone of Strana on the empty cell I is: what it builds and what it takes away.
int32_t Naliehavost(const TDoska& Doska, bool Strana, int32_t I);
