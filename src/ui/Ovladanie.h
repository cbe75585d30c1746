#pragma once
// The main window from the keyboard and the board's context menu: a cell cursor on the board (arrows,
// Home and End, Enter or Space to play there as a click would), Tab through the board and the picture
// buttons, Space to press a button, and the shortcuts of the take-back, the hint and every button.

#include "base/Typy.h"

#include <optional>

class TMainForm;

namespace ovladanie {

// Texts and keys of the two entries the picture buttons do not have.
inline constexpr const char* VRATIT_TAH = "Vrátiť ťah";
inline constexpr const char* PORADIT_TAH = "Poradiť ťah";
inline constexpr const char* KLAVES_VRATIT = "Ctrl+Z";
inline constexpr const char* KLAVES_PORADIT = "H";

// Once, when the main window's controls exist; undone before they are destroyed.
void Instaluj(TMainForm* okno);
void Odinstaluj();
// A game began: the board joins the Tab order and takes the focus, its cursor in the middle.
void ZacniHru();
// Back in a menu: the board leaves the Tab order and its cursor goes.
void SkonciHru();
// The cell of the cursor while it is shown.
std::optional<POINT> Kurzor();

} // namespace ovladanie
