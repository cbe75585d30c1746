#pragma once
// A position as one line of text: each move a column letter and a row number counted from 1 at the
// top, in the order played, "h8i9j10". Columns 1 to 26 are "a" to "z", as everywhere; the 30- and
// 40-column boards go on as spreadsheets do, "aa" for column 27 up to "an" for column 40, so that a
// move is always letters then digits. Reading takes capitals as well and allows spaces or commas
// between moves. The text does not say who moved first; X does.

#include "base/Typy.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace partia {

// A full 40 x 28 board is 1120 moves of at most four characters.
inline constexpr size_t NAJDLHSIA_POZICIA = 8192;

struct TChybaPozicie {
    enum class TDruh {
        Prazdna,    // no move at all
        PrilisDlha, // more than NAJDLHSIA_POZICIA characters
        ZlyZapis,   // something that is no move
        MimoPlochy, // a move off the board
        Obsadene,   // a move on a cell taken before
    };
    TDruh Druh = TDruh::Prazdna;
    size_t Tah = 0;    // the move, from 1
    std::string Zapis; // its text (for ZlyZapis, the text from there on, cut short)
    friend bool operator==(const TChybaPozicie&, const TChybaPozicie&) = default;
};

// "a" for column 0.
std::string NazovStlpca(int32_t X);
std::string ZapisPoziciu(std::span<const POINT> Tahy);
std::variant<std::vector<POINT>, TChybaPozicie> CitajPoziciu(std::string_view Text, int32_t Stlpcov,
                                                             int32_t Riadkov);

} // namespace partia
