#pragma once
// The computer's choices of the swap2 opening, from the static evaluation (Hodnotenie.h) at every
// level: which three stones to open with, which side to take, and which two stones to add. The first
// player places X, O, X; the second takes X, takes O, or places O and X and lets the first choose.

#include "ai/Pozicia.h"
#include "base/Typy.h"

#include <array>
#include <cstdint>

namespace otvorenie {

enum class TVolba : uint8_t { HratX, HratO, DalsieDva };

// A position this far from even (the evaluation of the side to move) makes the choice of a side
// plain; nearer, the second player places two more stones instead.
inline constexpr int32_t JASNA_VYHODA = 60;

// How good Pozicia is for X, O being to move (after three or five stones).
int32_t PreX(const TPozicia& Pozicia);
// The three opening stones in the order placed (X, O, X) near the middle of the empty Pozicia: of
// a set of shapes, the one nearest to even.
std::array<POINT, 3> TriKamene(const TPozicia& Pozicia);
// The second player's choice after three stones.
TVolba PrvaVolba(const TPozicia& Pozicia);
// The two stones the second player adds (O, then X), leaving the position as even as it can.
std::array<POINT, 2> DvaKamene(const TPozicia& Pozicia);
// The first player's choice after five stones: true to play X.
bool DruhaVolba(const TPozicia& Pozicia);

} // namespace otvorenie
