#pragma once
// The tree search: alpha-beta with a principal-variation window, iterative deepening, the
// transposition table and killer moves, over the moves the evaluation finds most urgent. Fours are
// answered without costing depth, an open three of the other side narrows the moves to its answers,
// and a leaf is judged by the evaluation alone: a search for fours at every leaf cost more depth than
// the wins it found were worth.

#include "stary/Cas.h"
#include "stary/Doska.h"
#include "stary/Hrozby.h"
#include "stary/Transpozicie.h"

#include <array>
#include <cstdint>
#include <vector>

namespace stary {

class TStrom {
  public:
    struct TKoren {
        int32_t Tah = -1;
        int32_t Hodnota = 0;
        int32_t Hlbka = 0;                // of the last iteration that decided the move
        std::vector<int16_t> Variant;     // the principal variation, from the root
    };

    TStrom(TDoska& Doska, TStrazca& Strazca, TTabulka& Tabulka, THrozby& Hrozby);

    // Iterative deepening over the root moves `Tahy` for Ja, until the guard stops it, the depth
    // reaches MaxHlbka, or (when the time runs) a new iteration would likely not finish before
    // Novu, the point after which none is started. Tahy must not be empty.
    TKoren Prehladaj(bool Ja, std::vector<int16_t> Tahy, int32_t MaxHlbka,
                     TStrazca::THodiny::time_point Novu);
    // The moves worth searching for Ja here, most promising first (at most Najviac unless they are
    // the answers to an open three).
    void Tahy(bool Ja, int32_t Najviac, int32_t TahTabulky, int32_t Ply, std::vector<int16_t>& Vystup);

    // The move the table holds for this position with Ja to move; -1 if none.
    int32_t TahZTabulky(bool Ja) const;

  private:
    int32_t Hladaj(bool Ja, int32_t Hlbka, int32_t Alfa, int32_t Beta, int32_t Ply);
    uint64_t Kluc(bool Ja) const;

    static constexpr int32_t MAX_PLY = 64;

    TDoska& D;
    TStrazca& S;
    TTabulka& T;
    THrozby& H;
    std::array<std::array<int16_t, 2>, MAX_PLY + 1> Vrahovia{}; // killer moves per ply
    std::vector<std::vector<int16_t>> Buffery;                 // the move list of every ply
    std::vector<std::pair<int32_t, int16_t>> Zoradenie;        // scratch for ordering
};

} // namespace stary
