#pragma once
// Help for a person at the board in a local game: taking back the last move (with the computer's
// answer to it) and a hint of the move the strongest level (Majster) chooses for the side to move.
// Neither touches the scores; a take-back never reaches behind the board's last five.

#include "base/Typy.h"

#include <QRect>
#include <optional>

class QTimer;

// The marks the board's image control shows over its picture, drawn in the order of their keys.
// A move's number is ZNACKA_CISLO plus its index, so it comes after the cell marks and lies over them;
// the analysis' line and the coordinates have ranges of their own; the texts over the board (the
// replay's banner, the clocks, the game's state) come last of all.
enum ZnackaPlochy : int {
    ZNACKA_KURZOR = 1,
    ZNACKA_RADA = 2,
    ZNACKA_FOKUS = 3,
    ZNACKA_POSLEDNY_TAH = 4,
    ZNACKA_ANALYZA = 5,
    ZNACKA_NOVA_SPRAVA = 6, // on the "Chat" button
    ZNACKA_VARIANT = 100,   // up to 199
    ZNACKA_SURADNICA = 200, // up to 999
    ZNACKA_CISLO = 1000,    // up to 2999
    // The cells renju forbids X, one key each: above every move's number, below the texts.
    ZNACKA_ZAKAZANE = 3000, // up to 3999
    ZNACKA_PREHRAVANIE = 10000,
    ZNACKA_POKYN = 10001,
    ZNACKA_HODINY = 10002, // and 10003: X, then O
    ZNACKA_STAV = 10004,
    ZNACKA_VERDIKT = 10005,
};

// The pixels of a cell with the grid lines on all four of its borders, where a mark is drawn.
QRect OblastPolicka(POINT b);

// How long a hint stays on the board when no move comes first.
inline constexpr int TRVANIE_RADY_MS = 3000;

// True when "Vrátiť ťah" applies: a local game goes on and a person's move of this board since its
// last five is there to take back (also while the computer thinks about its answer).
bool MozeVratitTah();
// Takes back the last move with two players; against the computer the person's last move and the
// computer's answer to it (or its thinking about one), the computer's own copy and scores included.
// Does nothing when it does not apply.
void VratTahHraca();

// True when "Poradiť ťah" applies: a local game goes on, it is a person's turn and a cell is free.
bool MozePoradit();
// Asks Majster for the side to move on the thinking thread; when it answers and the board is still
// the one it was asked about, the hint is marked until the next move or for TRVANIE_RADY_MS.
void PoradTahHraca();
// A hint still being sought is dropped.
void ZrusRadu();
// The timer that takes the hint away (made with the main window).
QTimer* CasovacRady();
