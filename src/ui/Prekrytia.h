#pragma once
// Everything shown over the board and never drawn into its picture: the moves' numbers, the last
// move's mark, the cells renju forbids X, the coordinates along the edges, the replay's banner, the
// clocks, the game's state beside the score and the analysis. Each comes from a source that lists its
// items; one painter (the board's image control) shows the list. The board's picture never changes
// for them, so a take-back, a hint and a strike-through work on it exactly as without them.

#include "widgets/TImage.h"

#include <QColor>
#include <utility>
#include <vector>

namespace prekrytia {

struct TPolozka {
    int Kluc; // ZnackaPlochy: the order they are drawn in
    TImage::TZnacka Znacka;
};

// Shows the items of every source for the board the window shows; those no longer listed go.
void Obnov();

// The number's colour on a symbol of that colour and its halo: black or white, whichever stands
// out more from the symbol, with the other one around it, so that it reads on the symbol's strokes
// and on the paper between them alike.
std::pair<QColor, QColor> FarbyCisla(const QColor& Symbol);

} // namespace prekrytia
