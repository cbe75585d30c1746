#pragma once
// The swap2 opening in a game at one computer, a switch of the "Pravidlá" submenu that applies from
// the next empty board: the first player places three stones (X, O, X); the second plays X, plays O,
// or places two more (O, X) and lets the first choose. A line beside the score says what comes next.
// Two players choose with the keys X, O and D (or the context menu); against the computer the person
// opens the first board and then the two take turns to open, and the computer chooses from its own
// evaluation at every level. Taking a move back is refused until the opening is over, and never
// reaches into it afterwards.

#include <cstdint>

namespace swap2 {

inline constexpr const char* PREPINAC = "Otvorenie swap2";
inline constexpr const char* HRAT_X = "Hrať za X";
inline constexpr const char* HRAT_O = "Hrať za O";
inline constexpr const char* DALSIE_DVA = "Položiť ďalšie dva kamene";

inline constexpr const char* TRI_DVAJA = "Swap2: prvý hráč položí tri kamene (X, O, X).";
inline constexpr const char* TRI_VY = "Swap2: položte tri kamene (X, O, X).";
inline constexpr const char* VOLBA_DVAJA = "Swap2: druhý hráč volí X, O alebo ďalšie dva kamene (D).";
inline constexpr const char* VOLBA_VY = "Swap2: zvoľte X, O alebo ďalšie dva kamene (D).";
inline constexpr const char* DVA_DVAJA = "Swap2: druhý hráč položí ďalšie dva kamene (O, X).";
inline constexpr const char* DVA_VY = "Swap2: položte ďalšie dva kamene (O, X).";
inline constexpr const char* VOLBA2_DVAJA = "Swap2: prvý hráč volí X alebo O.";
inline constexpr const char* VOLBA2_VY = "Swap2: zvoľte X alebo O.";
inline constexpr const char* POCITAC_X = "Swap2: počítač hrá za X.";
inline constexpr const char* POCITAC_O = "Swap2: počítač hrá za O.";

// The menu's entries: the switch, and the choices while a person chooses.
void PridajPolozky();
// A new game: against the computer the person opens its first board.
void NovaHra();
// An empty board was laid out for the game in play: the opening begins when the switch is on.
void NovaPlocha();
// A board laid out from a record goes on without an opening.
void Zrus();
// True while the opening is not over: the computer does not answer, nothing is taken back.
bool Prebieha();
// A click of the person on (X, Y) during the opening: placed when it is the person's stone to place,
// otherwise nothing. False when no opening runs (the click is the game's).
bool Klik(int32_t X, int32_t Y);
// The line beside the score follows the phase, and the score's labels.
void ObnovRiadok();

} // namespace swap2
