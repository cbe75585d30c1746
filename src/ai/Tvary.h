#pragma once
// What one stone makes in one line, and what a cell is worth to a side across its four lines: the
// pattern knowledge of the searching level, as tables built once from the rule itself (an unbroken
// line of five or more wins), so no shape is typed in by hand.

#include <array>
#include <cstdint>

// What a stone placed on an empty cell makes in one line, counting only fives through that cell.
// The order is the order of strength: each shape is "one more stone gives the shape above it".
enum class TTvar : uint8_t {
    Ziadny = 0,      // no five fits through the cell in this line
    Jednotka,        // a five still fits, nothing more
    Dvojka,          // one more stone gives a Trojka
    DvojkaOtvorena,  // one more stone gives a TrojkaOtvorena
    Trojka,          // one more stone gives a Stvorka (a closed three)
    TrojkaOtvorena,  // one more stone gives a StvorkaOtvorena (an open three)
    Stvorka,         // exactly one cell completes a five (a four)
    StvorkaOtvorena, // two or more cells complete a five: it cannot be blocked
    Patka,           // five or more in a row
};
inline constexpr int32_t POCET_TVAROV = 9;

// What a stone on a cell does for a side across its four lines, in the order of how much it forces.
enum class TTrieda : uint8_t {
    Ziadna = 0,
    Trojka,        // an open three: a threat to make an unblockable four
    DvojitaTrojka, // two open threes
    Stvorka,       // a four: the other side must answer on its one cell
    StvorkaTrojka, // a four and an open three in another line
    Vyhra,         // an open four or two fours: wins unless the other side has a five to make
    Patka,         // a five
};
inline constexpr int32_t POCET_TRIED = 7;

// The eight neighbours of a cell along one line, 2 bits each: 0 empty, 1 X, 2 O, 3 off the board
// or blocked. Offset k (-4..-1, 1..4) sits at bits 2 * SlotSuseda(k).
using TKlucLinie = uint16_t;
inline constexpr int32_t SlotSuseda(int32_t k) {
    return k < 0 ? k + 4 : k + 3;
}

// The shape a stone of X (true) or O (false) would make on a cell whose line neighbours are `kluc`.
TTvar TvarLinie(TKlucLinie kluc, bool strana);
// Both shapes at once: X's in the low four bits, O's in the high four.
uint8_t TvaryLinie(TKlucLinie kluc);

// A cell's four shapes for one side, 4 bits per line (line d at bits 4 * d).
using TBalikTvarov = uint16_t;
struct TOcenaPolicka {
    TTrieda Trieda = TTrieda::Ziadna;
    int16_t Hodnota = 0; // how much the cell is worth to the side: the search's order and evaluation
};
TOcenaPolicka OcenPolicko(TBalikTvarov tvary);

// The two tables behind these, for the board's inner loop: 65536 entries each, built on first use.
const uint8_t* TabulkaTvarov();
const TOcenaPolicka* TabulkaOcien();
