#pragma once
// The extras' own file, beside the settings file: choices the player makes in the board's context
// menu (the computer's level, the other program it may play through, the board's overlays) and
// whether the host takes players without a game code. Never a code or a key. The
// settings file keeps exactly its thirteen entries; everything the game learnt to do since lives here.
//
// One entry a line, "key = value", the value running to the line's end, so a program's path may hold
// any character but a line end. Unknown keys and values that do not fit are ignored and the entry
// keeps its default.

#include "pravidla/Pravidla.h"

#include <string>

inline constexpr const char* SUBOR_S_DOPLNKAMI = "doplnky.cfg";

struct TDoplnky {
    // The computer's level: "zaciatocnik", "bezny", "majster", or "iny" for another program.
    std::string Super = "bezny";
    // The other program's executable, as the player picked it.
    std::string CudziProgram;
    // Numbers on the stones, and a mark on the last one played.
    bool CislaTahov = false;
    // On for a new installation; a file that says otherwise keeps its value.
    bool PoslednyTah = true;
    // The side the person plays against the computer: X (true), or O, and the computer opens.
    bool HramZaX = true;
    // The time control of games at one computer, a key of hodiny::Kontroly().
    std::string Hodiny = "ziadne";
    // The columns' letters and the rows' numbers along the board's edges.
    bool Suradnice = false;
    // The host also takes players without the game code (public games, the plain protocol).
    bool VerejniHraci = false;
    // The rule of the next empty board of a game at one computer: "volne", "standard" or "renju".
    pravidla::TPravidlo Pravidlo = pravidla::TPravidlo::Volne;
    // The swap2 opening on the next empty board of a game at one computer.
    bool Swap2 = false;
};

extern TDoplnky Doplnky;

// A missing file leaves the defaults. A file that is there but was not read (no regular file, too
// large, unreadable) leaves them too; the result is then false, and until a later load reads the
// file, saving leaves it alone.
bool NacitajDoplnky(const std::string& NazovSuboru);
// False when the file could not be written or was found but not read; the previous file stays.
// Written in one step, readable and writable by its owner only.
bool UlozDoplnky(const std::string& NazovSuboru);
