#pragma once
// The tactics the searching level must solve, as pictures of the board, shared by the tests (with node
// budgets) and the benchmark (time to solve). Wins come by fours alone, by a four and an open three,
// or by threes and fours; defences must find one of few moves that hold. Some are built by hand, the
// longer ones are positions from games of the regular level against itself, and the longest (wins of
// 19 to 23 plies, defences against a win by threes before its first four) from games of the searching
// level's baseline against itself on the shared openings, found and checked by `mer_majstra hladaj`,
// in a table of their own.

#include "ai/Pozicia.h"
#include "base/Typy.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

enum class TDruhUlohy : uint8_t {
    Stvorky,       // a win by fours alone
    StvorkaTrojka, // a win by a four and an open three
    Trojky,        // a win that needs open threes as well
    Obrana,        // a defence: one of Spravne, or the game is lost
};

struct TUloha {
    const char* Nazov; // letters, digits and underscores: a test's name
    TDruhUlohy Druh;
    bool NaTahu;       // true: X to move
    // A win: the side to move makes five at the latest with its Tahov-th move, whatever the defence.
    int32_t Tahov;
    uint64_t Uzly;     // the node budget within which the level solves it (tests run with it)
    POINT Roh;         // the board cell under the picture's top-left character
    // Rows of the picture: X and O stones, '#' a blocked cell, '.' empty. The board is 20 x 16.
    std::vector<const char*> Obraz;
    std::vector<POINT> Spravne; // a defence's moves that hold, in board cells
};

// Test output names a task rather than dumping its bytes.
inline void PrintTo(const TUloha& Uloha, std::ostream* os) {
    *os << Uloha.Nazov;
}

const std::vector<TUloha>& Ulohy();
// The long tactics apart (their budgets are large), and both tables together.
const std::vector<TUloha>& DlheUlohy();
const std::vector<TUloha>& VsetkyUlohy();
TPozicia PoziciaUlohy(const TUloha& Uloha);
std::string NazovDruhu(TDruhUlohy Druh);
