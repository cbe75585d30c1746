#include "Taktika.h"

#include <cstring>
#include <stdexcept>

namespace {

constexpr uint8_t VEL_X = 20, VEL_Y = 16;

// clang-format off
const std::vector<TUloha> ULOHY = {
    // A four across the top row (the O beyond it leaves one completion) and an open two below the cell
    // that makes the four: the four-three at (11, 6), then an open four.
    {"stvorka_a_trojka", TDruhUlohy::StvorkaTrojka, true, 3, 4'000, {6, 4}, {
        "O.......",
        "........",
        ".OXXX...",
        ".....X..",
        ".....X..",
        "....O...",
        "..O....O",
     }, {}},
    // Two open twos crossing at (10, 8): two open threes at once, one of them becomes an open four.
    {"dvojita_trojka", TDruhUlohy::Trojky, true, 4, 4'000, {6, 4}, {
        "O........",
        ".........",
        "....X..O.",
        "....X....",
        "..XX.....",
        ".........",
        ".O.......",
        "......O..",
        ".........",
     }, {}},
    // Closed threes only: the four at (8, 7) makes (11, 7) a cell of two fours.
    {"stvorky_3", TDruhUlohy::Stvorky, true, 3, 4'000, {5, 3}, {
        "O........O",
        "..........",
        "..........",
        "..........",
        "..O.XX..O.",
        "...X..X...",
        "...X..X...",
        "...X..X...",
        "...O..O...",
        "O........O",
     }, {}},
    // From a game: five fours, each building the next; with the answers to O's fours on the way the
    // five falls by X's seventh move.
    {"stvorky_z_hry_5", TDruhUlohy::Stvorky, true, 7, 6'000, {7, 1}, {
        ".........",
        "...O..O..",
        "...X.X...",
        "..XXXO...",
        "..OXO....",
        ".OXXXO...",
        ".O.OXO...",
        "....XX...",
        "....OOX..",
        ".......O.",
        ".........",
     }, {}},
    // From a game, O to move in a crowded middle: a long line of fours.
    {"stvorky_z_hry_dlhe", TDruhUlohy::Stvorky, false, 9, 8'000, {1, 3}, {
        "...............",
        "..XO..X........",
        "...OXOOOX......",
        "...XOXXXO.O..X.",
        "...O.OXXXXOXO..",
        "..OOXOOXXXXO...",
        ".X..OXXXOOOXO..",
        ".....OXOOOOX.X.",
        ".....OX.X......",
        "...............",
     }, {}},
    // From games: wins that need open threes.
    {"trojky_z_hry_a", TDruhUlohy::Trojky, true, 6, 8'000, {7, 5}, {
        "........",
        ".O......",
        "..X.....",
        "..OX....",
        ".O.XX...",
        "..O..X..",
        "......O.",
        "........",
     }, {}},
    {"trojky_z_hry_b", TDruhUlohy::Trojky, true, 7, 12'000, {6, 3}, {
        ".........",
        "..X......",
        ".XOOO....",
        "..XXO....",
        "....XO...",
        "......O..",
        ".......X.",
        ".........",
     }, {}},
    {"trojky_z_hry_c", TDruhUlohy::Trojky, true, 8, 60'000, {8, 3}, {
        "........",
        "......O.",
        ".....X..",
        "...XX...",
        ".OOX....",
        ".OX.....",
        ".O......",
        "........",
     }, {}},
    // X threatens to turn the split three into an open four: its gap or either end, nothing else.
    {"obrana_delenej_trojky", TDruhUlohy::Obrana, false, 0, 4'000, {6, 5}, {
        ".........",
        "......O..",
        "..XX.X...",
        ".........",
        ".O.......",
     }, {{7, 7}, {10, 7}, {12, 7}}},
    // X threatens the four-three at (11, 6): that cell, the cell beyond it that kills the four, or the
    // gap of the split three below it. Closing that three at an end is not enough: X's stones around
    // then make other threats (a search a hundred times longer finds the wins).
    {"obrana_stvorky_a_trojky", TDruhUlohy::Obrana, false, 0, 4'000, {6, 4}, {
        "O.......",
        "........",
        ".OXXX...",
        "...OO...",
        ".....X..",
        ".....X..",
        "........",
     }, {{11, 6}, {12, 6}, {11, 7}}},
    // X threatens two fours at once on (10, 6): that cell or either cell that would complete them.
    // The O stones between the two lines keep X's stones from diagonals of their own.
    {"obrana_dvoch_stvoriek", TDruhUlohy::Obrana, false, 0, 4'000, {6, 5}, {
        "O.......",
        "OXXX....",
        "...OX...",
        "....XO..",
        "....X...",
        "....O...",
     }, {{10, 6}, {11, 6}, {10, 5}}},
    // X has an open three, but O wins first: its four-three at (11, 9) comes before X's open four.
    {"vlastna_vyhra_pred_obranou", TDruhUlohy::StvorkaTrojka, false, 3, 4'000, {6, 4}, {
        ".........X",
        "..XXX.....",
        "..........",
        "..........",
        "..........",
        ".XOOO.....",
        ".....O....",
        ".....O....",
        "..........",
        ".........X",
     }, {}},
};

// The long ones: wins of 19 to 23 plies and defences against a win by threes, which take budgets of
// hundreds of thousands of nodes.
const std::vector<TUloha> DLHE_ULOHY = {
    // Opening 1 of the shared file, after 11 moves of the baseline against itself: O wins by threes and
    // fours, the five by its move 10 (19 plies); the baseline does not announce it within 30 000 nodes.
    {"dlha_vyhra_a", TDruhUlohy::Trojky, false, 10, 200'000, {6, 4}, {
        ".........",
        ".......X.",
        ".........",
        ".........",
        ".OOXO....",
        "..XO.....",
        "..OX.....",
        ".X.OX....",
        "....XX...",
        "......O..",
        ".........",
     }, {}},
    // Opening 2 of the shared file, after 2 moves of the baseline against itself: X wins by threes and
    // fours, the five by its move 12 (23 plies); the baseline does not announce it within 30 000 nodes.
    {"dlha_vyhra_b", TDruhUlohy::Trojky, true, 12, 600'000, {8, 6}, {
        ".......",
        ".....O.",
        ".......",
        "..XO...",
        "..O....",
        ".X.X...",
        ".......",
     }, {}},
    // Opening 15, after 7 moves: the other side would win by threes (and has no win by fours), so the
    // defence comes before any four. Of the 79 cells near the stones, after every other one a win by
    // threats is found; the baseline with 30 000 nodes plays none of these.
    {"obrana_pred_trojkami_b", TDruhUlohy::Obrana, false, 0, 1'000'000, {7, 5}, {
        ".........",
        ".X.......",
        ".OX......",
        ".O.....O.",
        ".O....X..",
        "....OX...",
        "....X.X..",
        ".........",
     }, {{8, 10}, {8, 11}, {12, 11}}},
    // Opening 20, after 6 moves: the other side would win by threes (and has no win by fours), so the
    // defence comes before any four. Of the 78 cells near the stones, after every other one a win by
    // threats is found; the baseline with 30 000 nodes plays none of these.
    {"obrana_pred_trojkami_c", TDruhUlohy::Obrana, true, 0, 300'000, {7, 4}, {
        "........",
        ".....O..",
        "......X.",
        "........",
        ".OO.....",
        ".X.O....",
        ".X......",
        ".X......",
        ".X......",
        ".O......",
        "........",
     }, {{10, 8}, {11, 10}}},
    // Opening 20 of the shared file, after 7 moves of the baseline against itself: O wins by threes and
    // fours, the five by its move 11 (21 plies); the baseline does not announce it within 30 000 nodes.
    {"dlha_vyhra_c", TDruhUlohy::Trojky, false, 11, 200'000, {6, 4}, {
        ".........",
        "......O..",
        ".......X.",
        ".........",
        ".XOO.....",
        "..X.O....",
        "..X......",
        "..X......",
        "..X......",
        "..O......",
        ".........",
     }, {}},
    // Opening 27, after 7 moves: the other side would win by threes (and has no win by fours), so the
    // defence comes before any four. Of the 89 cells near the stones, after every other one a win by
    // threats is found; the baseline with 30 000 nodes plays none of these.
    {"obrana_pred_trojkami_d", TDruhUlohy::Obrana, false, 0, 300'000, {5, 4}, {
        "........",
        ".....OX.",
        "........",
        "........",
        "........",
        ".O......",
        "..X.O...",
        "...XO...",
        "....X...",
        "...X.X..",
        "......O.",
        "........",
     }, {{8, 12}}},
    // Opening 32 of the shared file, after 8 moves of the baseline against itself: X wins by threes and
    // fours, the five by its move 11 (21 plies); the baseline does not announce it within 30 000 nodes.
    {"dlha_vyhra_d", TDruhUlohy::Trojky, true, 11, 200'000, {6, 5}, {
        ".............",
        "......O......",
        ".......X.....",
        ".X.OO...X....",
        ".....O...X...",
        "..........X..",
        ".......O...O.",
        "........X....",
        ".............",
     }, {}},
    // Opening 12 of the shared file, after 14 moves of the baseline against itself (5 000 nodes a move):
    // X wins by threes and fours, the five by its move 11 (21 plies); the baseline does not announce it
    // within 30 000 nodes.
    {"dlha_vyhra_e", TDruhUlohy::Trojky, true, 11, 200'000, {6, 5}, {
        "............",
        ".X..........",
        "......X.....",
        "....XOOOXO..",
        "...O..X.O...",
        ".......X.X..",
        "......O.X...",
        ".......O.X..",
        "..........O.",
        "............",
     }, {}},
    // Opening 16, after 6 moves (5 000 nodes a move): X wins by threes and fours, the five by its move 11
    // (21 plies); the baseline does not announce it within 30 000 nodes.
    {"dlha_vyhra_f", TDruhUlohy::Trojky, true, 11, 200'000, {6, 3}, {
        "........",
        "...XXO..",
        "...XO...",
        ".O..X...",
        ".....O..",
        "........",
        "........",
        "........",
        "..O...X.",
        "........",
     }, {}},
    // Opening 28, after 8 moves (5 000 nodes a move): X wins by threes and fours, the five by its move 11
    // (21 plies).
    {"dlha_vyhra_g", TDruhUlohy::Trojky, true, 11, 200'000, {6, 3}, {
        "........",
        "....X...",
        "....O...",
        "..O.X.X.",
        "....X...",
        "..O.X...",
        ".X..OO..",
        "..O.....",
        "........",
     }, {}},
    // Opening 23, after 5 moves (5 000 nodes a move): X would win by threes (and has no win by fours),
    // so the defence comes before any four. Of the 79 cells near the stones, after every other one a
    // win by threats is found; the baseline with 30 000 nodes does not play it, and three moves later
    // X wins in 21 plies.
    {"obrana_pred_trojkami_e", TDruhUlohy::Obrana, false, 0, 300'000, {9, 3}, {
        "........",
        "...O....",
        "....X...",
        "........",
        "....O.X.",
        ".....O..",
        ".O..X.X.",
        "...X....",
        "........",
     }, {{14, 9}}},
    // Opening 4, after 3 moves (5 000 nodes a move): the other side would win by threes and has no win
    // by fours. Of the 54 cells near the stones two hold; the baseline with 30 000 nodes plays neither.
    {"obrana_pred_trojkami_f", TDruhUlohy::Obrana, false, 0, 300'000, {9, 6}, {
        "......",
        ".X..O.",
        "...X..",
        ".OO.X.",
        "....X.",
        "......",
     }, {{11, 7}, {12, 10}}},
    // Opening 19, after 4 moves (5 000 nodes a move): the other side would win by threes and has no
    // win by fours. Of the 78 cells near the stones two hold; the baseline with 30 000 nodes plays neither.
    {"obrana_pred_trojkami_g", TDruhUlohy::Obrana, true, 0, 300'000, {7, 4}, {
        ".......",
        "....X..",
        "...X...",
        ".....O.",
        ".O.....",
        ".O.O...",
        ".....X.",
        ".X.....",
        ".......",
     }, {{12, 4}, {13, 3}}},
    // Opening 30, after 5 moves (5 000 nodes a move): the other side would win by threes and has no
    // win by fours. Of the 62 cells near the stones two hold; the baseline with 30 000 nodes plays neither.
    {"obrana_pred_trojkami_h", TDruhUlohy::Obrana, false, 0, 300'000, {5, 6}, {
        ".......",
        "....O..",
        ".O.O.X.",
        "..X.X..",
        "...X...",
        "..O.X..",
        ".......",
     }, {{5, 8}, {7, 8}}},
};
// clang-format on

} // namespace

const std::vector<TUloha>& Ulohy() {
    return ULOHY;
}

const std::vector<TUloha>& DlheUlohy() {
    return DLHE_ULOHY;
}

const std::vector<TUloha>& VsetkyUlohy() {
    static const std::vector<TUloha> vsetky = [] {
        std::vector<TUloha> v = ULOHY;
        v.insert(v.end(), DLHE_ULOHY.begin(), DLHE_ULOHY.end());
        return v;
    }();
    return vsetky;
}

TPozicia PoziciaUlohy(const TUloha& Uloha) {
    TPozicia p(VEL_X, VEL_Y);
    for (size_t r = 0; r < Uloha.Obraz.size(); ++r) {
        const char* riadok = Uloha.Obraz[r];
        for (size_t c = 0; c < std::strlen(riadok); ++c) {
            const int32_t x = Uloha.Roh.X + static_cast<int32_t>(c), y = Uloha.Roh.Y + static_cast<int32_t>(r);
            switch (riadok[c]) {
            case 'X': p.Poloz(x, y, TObsah::Krizik); break;
            case 'O': p.Poloz(x, y, TObsah::Kruzok); break;
            case '#': p.Poloz(x, y, TObsah::Zablokovane); break;
            case '.': break;
            default: throw std::invalid_argument(std::string("neznamy znak v ulohe ") + Uloha.Nazov);
            }
        }
    }
    return p;
}

std::string NazovDruhu(TDruhUlohy Druh) {
    switch (Druh) {
    case TDruhUlohy::Stvorky: return "stvorky";
    case TDruhUlohy::StvorkaTrojka: return "stvorka a trojka";
    case TDruhUlohy::Trojky: return "trojky";
    case TDruhUlohy::Obrana: return "obrana";
    }
    return "?";
}
