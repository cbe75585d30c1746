#pragma once
// A hint for a person at the board: the cell the computer opponent would choose were it playing the
// person's side, judged by the same pattern tables with the sides exchanged.

#include "base/Typy.h"

#include <cstdint>
#include <optional>
#include <span>

// A stone on the board: its cell and its symbol (true is X). A blocked cell still counts as the
// stone it was, as it does in the computer's own copy.
struct TKamen {
    int32_t X = 0;
    int32_t Y = 0;
    bool Symbol = true;
};

// The computer's choice for `Strana` on a board of VelX x VelY holding `Kamene` (recorded in the order
// given): on an empty board the middle, where it opens; none when its choice is an occupied cell,
// which happens only when no free cell scores 0 or more.
std::optional<POINT> PoradTah(uint8_t VelX, uint8_t VelY, std::span<const TKamen> Kamene, bool Strana);
