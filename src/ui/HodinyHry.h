#pragma once
// The clocks of a game at one computer (against the computer and two players): the time control
// chosen in the board's context menu ("Hodiny", kept in the extras' file), both clocks over the board
// beside the score, the side to move's running, and a side whose time runs out losing the board as
// if the other side had made a five. They stop while a question or notice is open, while a replay
// is shown and during the swap2 opening (both start full when its sides are chosen). A network game has none: the peer's program could not know of them.

#include "core/Hodiny.h"
#include "ui/Prekrytia.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hodiny_hry {

// Where the clocks stand: from this pixel right of the window's left edge, this wide.
inline constexpr int ZA_SKORE = 72;
inline constexpr int SIRKA = 62;

// The time of now; tests drive their own.
extern std::function<hodiny::TCas()> Teraz;

// The "Hodiny" submenu; once, when the main window's context menu exists.
void PridajPolozky();
// The board's moves changed (a move, a take-back, a new board): the clocks follow.
void PoZmeneTahov();
// A board laid out from a replay goes on, or the swap2 opening chose its sides: both sides have
// their whole time from here, the moves already on it earned nothing.
void ZacniOdtialto();
// Whatever decides whether the clocks run may have changed (a box, a replay, the end of a board).
void Obnov();
// Looks whether the side to move is out of time and shows the clocks; the clocks' timer calls it.
void Tik();
// The game's clocks as the label beside the score names them ("5 min + 3 s"); empty when none run.
std::string Popis();
void Prekrytia(std::vector<prekrytia::TPolozka>& Polozky);

// The time left to a side and the seconds it gains per move, while the game's clocks run.
struct TCasStrany {
    std::chrono::milliseconds Zostava;
    std::chrono::milliseconds Pridavok;
    std::chrono::milliseconds NaPlochu;
};
std::optional<TCasStrany> Cas(bool Strana);

// The window goes: its timer with it.
void Zrus();

} // namespace hodiny_hry
