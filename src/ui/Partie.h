#pragma once
// Games kept in files, replayed, copied and pasted as position strings, and the board's overlays: the
// entries of the board's context menu with their shortcuts, and what they do. Every file goes through
// the file-dialog seam, every text through the clipboard's, every message through the message boxes'.

#include "partia/Partia.h"

namespace partie {

// Once, when the main window and its game exist: the entries join the board's context menu.
void Instaluj();

// The record of the board shown, the replayed one or the game's own, with the players' names.
partia::TPartia ZaznamPlochy();
void Uloz();
void Otvor();
void Prehraj();
void KopirujPoziciu();
void VlozPoziciu();
void PrepniCisla();
void PrepniPoslednyTah();

} // namespace partie
