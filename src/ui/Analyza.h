#pragma once
// The analysis ("Analýza"): while it is on, Majster thinks about the board shown for the side to move,
// on the thinking thread at its low priority, deeper and deeper until the board changes, and the board
// shows its best move, the line it expects (faint numbered marks) and its verdict: a forced win found,
// or who stands better. It restarts at once on any move, replay step or take-back; against the
// computer it rests while the computer thinks, and a network game has none (no help from the machine
// against a person).

#include "ai/Majster.h"
#include "ui/Prekrytia.h"

#include <optional>
#include <string>
#include <vector>

namespace analyza {

inline constexpr const char* ANALYZA = "Analýza";
inline constexpr const char* KLAVES = "A";

// The switch and its key; once, when the main window's context menu exists.
void PridajPolozky();
bool Zapnuta();
void Prepni();
// The board shown, or whether it may be analysed, changed: the analysis starts afresh for it.
void Obnov();
void Prekrytia(std::vector<prekrytia::TPolozka>& Polozky);

// The thinking thread is wanted for the computer or a hint: the analysis' search stops at once; Obnov
// starts it again when it may go on.
void Zastav();
// The last result shown, and the side it is for (tests read it).
std::optional<std::pair<bool, TVysledokHladania>> Vysledok();

// The window goes.
void Zrus();

} // namespace analyza
