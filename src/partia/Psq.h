#pragma once
// The .psq game file of the field's tournament tools, read strictly and written so that those tools
// read it too:
//
//     Piskvorky 30x23, 11:11, 0        the board's columns x rows, then two numbers and one more
//     15,12,0                          one move a line: column, row (both from 1), milliseconds
//     16,13,2350
//     ...
//     Anna                             the footer: the first and the second player,
//     krúžok
//     1                                and who made the board's last five (0 none, 1 first, 2 second)
//     trelun partia zacina=x plocha=nova
//     trelun kresba 1 ak 0110100135
//
// Lines end in LF, CR LF or CR alone. The header has exactly this form, whatever its three numbers
// after the size, blanks after it aside. The moves end at the first line that is not one; the lines
// after them are the footer, which other readers skip. The lines "trelun ..." after its first three
// are this program's own: who opened the board and whether a five ended it, and per move how its
// symbol was drawn (animated "a" or "-", wobble "k" or "-", then the values its drawing drew), so
// that a game of ours is replayed pixel for pixel. A damaged line of ours is skipped, and that move
// is drawn afresh.

#include "partia/Partia.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace partia {

// A game file is a few tens of kilobytes at most (a full 40 x 28 board with its drawings).
inline constexpr size_t NAJVACSI_SUBOR = 1 << 20;
inline constexpr size_t NAJDLHSI_RIADOK = 1024;

struct TRozmer {
    int32_t Stlpcov = 0;
    int32_t Riadkov = 0;
    friend bool operator==(const TRozmer&, const TRozmer&) = default;
};

struct TChyba {
    enum class TDruh {
        NieJePsq,   // no header, or binary content
        Velkost,    // a board of a size not offered
        DlhyRiadok, // a line longer than NAJDLHSI_RIADOK
        ZlyRiadok,  // a line among the moves that is no move
        MimoPlochy, // a move off the board
        Obsadene,   // a move on a cell taken before
    };
    TDruh Druh = TDruh::NieJePsq;
    size_t Riadok = 0; // the line, from 1
    size_t Tah = 0;    // the move, from 1, for MimoPlochy and Obsadene
    TRozmer Plocha;    // the file's board, for Velkost
    friend bool operator==(const TChyba&, const TChyba&) = default;
};

// Reads a game whose board is one of `Plochy`.
std::variant<TPartia, TChyba> CitajPsq(std::string_view Obsah, std::span<const TRozmer> Plochy);
// Lines end with CR LF, as the tools of the field write them.
std::string ZapisPsq(const TPartia& Partia);

} // namespace partia
