#pragma once
// The record of one board's game as the formats carry it: the board's size, the moves in the order
// they were made, who made the first one, what a five did to the board, the players and the result.
// Nothing here knows the rules of a five; the board replays a record move by move and finds them.

#include "base/Kresba.h"
#include "pravidla/Pravidla.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace partia {

struct TTah {
    // Column and row, counted from 0.
    int32_t X = 0;
    int32_t Y = 0;
    // Milliseconds since the move before it, or since the board was laid out.
    int64_t Cas = 0;
    // How its symbol was drawn; none for a move that came from another program.
    std::optional<TKresba> Kresba;
    friend bool operator==(const TTah&, const TTah&) = default;
};

// Who made the board's last five, by the order of play.
enum class TVysledok : int32_t { ZiadnaPatka = 0, Prvy = 1, Druhy = 2 };

struct TPartia {
    int32_t Stlpcov = 0;
    int32_t Riadkov = 0;
    std::vector<TTah> Tahy;
    // X made the first move; after a five on a finished board the other side opens the next one.
    bool ZacinaX = true;
    // A five finished the board and a new one followed; otherwise play went on on the same board
    // with the five blocked. A record that tells nothing of it is read as the latter, which is the
    // one reading every sequence of moves has: a five is struck through and the moves go on.
    bool PatkaKonciPlochu = false;
    // The names of the first and the second player, in the order of play.
    std::array<std::string, 2> Hraci;
    TVysledok Vysledok = TVysledok::ZiadnaPatka;
    // The rule the board was played under; a record that does not say was played freestyle.
    pravidla::TPravidlo Pravidlo = pravidla::TPravidlo::Volne;
    // How many of the first moves a swap2 opening placed (3 or 5); 0 for a board without one.
    uint32_t Otvorenie = 0;
    friend bool operator==(const TPartia&, const TPartia&) = default;
};

// The cells of a board taken move by move: every move must lie on the board and on a free cell.
class TObsadenie {
  public:
    enum class TPolozenie { Polozeny, MimoPlochy, Obsadene };
    TObsadenie(int32_t Stlpcov, int32_t Riadkov);
    TPolozenie Poloz(int64_t X, int64_t Y);

  private:
    int32_t FStlpcov, FRiadkov;
    std::vector<bool> Obsadene;
};

// A player's name as a line of a file can hold it: no control characters, no commas (a name must
// never read as a move), no spaces at either end, at most NAJDLHSIE_MENO bytes of whole characters.
inline constexpr size_t NAJDLHSIE_MENO = 64;
std::string UpravMeno(const std::string& Meno);

} // namespace partia
