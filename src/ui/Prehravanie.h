#pragma once
// Replay: a game's moves stepped back and forth, each drawn as it was played, on a surface of its own
// that the board shows in place of the game's. The game behind it goes on untouched, a network game's
// moves included, and leaving shows it again as it is; replay sends nothing to anyone. From any move
// play can go on against the computer or with two players.

#include "core/HraUnit.h"
#include "partia/Partia.h"
#include "ui/Prekrytia.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class TTrelunAI;

namespace prehravanie {

// The record of a board as its referee holds it: its moves with their drawings and times, who opened
// it, its mode and who made its last five; the players' names are the caller's to give.
partia::TPartia ZaznamHry(const THra& Hra);

bool Aktivne();
// The board the window shows: the replayed one while replay lasts, else the game's (none before the
// main window made it).
const THra* Zobrazena();

// Shows the game at its last move; a replay already shown gives way to it. False, nothing changed and
// the reason told, when its moves cannot be a game: a move after a five that was to end the board.
bool Zacni(partia::TPartia Partia);
// Back to the game, or the menu, as it is now.
void Skonci();
// Forgets the replay without touching the window, which is going.
void Zrus();

// How many moves are shown, of how many.
size_t Krok();
size_t Pocet();
void Na(size_t Krok);
// The game replayed, every move that was drawn with how it was drawn.
const partia::TPartia& Zaznam();
// Its moves up to the one shown.
partia::TPartia PoKrok();
// The moves shown drawn again with the settings of now (colours, background).
void Prekresli();

// A click on the replayed board: a line over it says how to go on or leave, until the next step or
// for a few seconds.
void UkazPokyn();
// The banner with the move shown and the number of moves, and that line.
void Prekrytia(std::vector<prekrytia::TPolozka>& Polozky);

// Whether play can go on from the move shown: no network game is on.
bool MozePokracovat();
// Play goes on from the move shown against the computer (typ 1) or with two players (typ 2), on a
// game of the board's size and mode; a local game in progress goes, once the player agrees.
void Pokracuj(uint8_t Typ);

// Brings the computer opponent to where it would stand had Tahy (a board's moves from its first) been
// played against it: its copy, its scores and the exchanges it could take back. The result is the
// person's last move when the computer has not answered it yet. The one place where a game that was
// not played against this opponent meets it.
std::optional<POINT> NakrmPocitac(TTrelunAI& AI, std::span<const THra::TTah> Tahy);

} // namespace prehravanie
