#pragma once
// The static evaluation of a position and the urgency of a move, both read off the board's kept sums
// and cell worths (Tvary.h), and the scale of a won position.

#include <cstdint>

class TDoska;

// A won position is worth VYHRA less the plies to the five; anything beyond ISTA_VYHRA is proven.
inline constexpr int32_t VYHRA = 1'000'000;
inline constexpr int32_t ISTA_VYHRA = VYHRA - 1'000;

// How good the position is for NaTahu, who is to move: what every empty cell is worth to him less
// what it is worth to the other side. Never reaches ISTA_VYHRA.
// The openings weigh a position's balance with it.
int32_t Ohodnot(const TDoska& Doska, bool NaTahu);
// The same as the search's leaves see it: the side to move's tempo counted in.
int32_t OhodnotListok(const TDoska& Doska, bool NaTahu);
// How urgent a stone of Strana on the empty cell I is: what it builds and what it takes away.
int32_t Naliehavost(const TDoska& Doska, bool Strana, int32_t I);
