#pragma once
// The main window from the keyboard and the board's context menu: a cell cursor on the board (arrows,
// Home and End, Enter or Space to play there as a click would), Tab through the board and the picture
// buttons, Space to press a button, and the shortcuts of the take-back, the hint and every button.

#include "base/Typy.h"

#include <QKeySequence>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class TMainForm;

namespace ovladanie {

// Texts and keys of the two entries the picture buttons do not have.
inline constexpr const char* VRATIT_TAH = "Vrátiť ťah";
inline constexpr const char* PORADIT_TAH = "Poradiť ťah";
inline constexpr const char* KLAVES_VRATIT = "Ctrl+Z";
inline constexpr const char* KLAVES_PORADIT = "H";

// One entry of the board's context menu, with its shortcut, which works whether the menu is open or
// not. An entry that is present but does not apply now is shown disabled.
struct TPolozka {
    QString Text;
    QKeySequence Klaves;
    std::function<bool()> Pritomna;
    std::function<bool()> Plati;
    std::function<void()> Urob;
    // The submenu the entry sits in, made where its first entry stands; empty: the menu itself.
    QString Podponuka = {};
    // When set, the entry shows a check mark while this is true.
    std::function<bool()> Zaskrtnuta = {};
    // A checked entry that is one choice among its submenu's others, shown as a radio button.
    bool Volba = false;
    // A second shortcut that does the same; the menu shows only the first.
    QKeySequence DalsiKlaves = {};
};

// Once, when the main window's controls exist; undone before they are destroyed.
void Instaluj(TMainForm* okno);
void Odinstaluj();
// A feature's entries, after the board's own (the take-back and the hint) and before the picture
// buttons'; their shortcuts work from now on.
void PridajPolozky(std::vector<TPolozka> Polozky);
// A game began: the board joins the Tab order and takes the focus, its cursor in the middle.
void ZacniHru();
// Back in a menu: the board leaves the Tab order and its cursor goes.
void SkonciHru();
// The cursor and the focus frame again, after something they depend on changed (a replay began or
// ended).
void ObnovZnacky();
// The cell of the cursor while it is shown.
std::optional<POINT> Kurzor();

} // namespace ovladanie
