#pragma once
// The tree search: alpha-beta with a principal-variation window, iterative deepening, the
// transposition table and killer moves, over the moves the evaluation finds most urgent. Fours are
// answered without costing depth, an open three of the other side narrows the moves to its answers,
// and so does a win by fours the other side would have were it to move (looked for, with a small
// budget, where some depth remains): the cells of its line, and our own fours. A loss among those
// alone is not proven (the line is what the table still held). A leaf is judged by the evaluation
// alone: a search for fours at every leaf cost more depth than the wins it found were worth. The root
// (Majster.h) meets the other side's win by threes as well. Under another rule than freestyle fives
// and forbidden cells are the threat search's (Hrozby.h): its referee is kept in step with the tree.

#include "ai/Cas.h"
#include "ai/Doska.h"
#include "ai/Hrozby.h"
#include "ai/Transpozicie.h"

#include <array>
#include <cstdint>
#include <vector>

class TStrom {
  public:
    struct TKoren {
        int32_t Tah = -1;
        int32_t Hodnota = 0;
        int32_t Hlbka = 0;                // of the last iteration that decided the move
        bool Orezana = false;             // the guard stopped an iteration before its end
        std::vector<int16_t> Variant;     // the principal variation, from the root
    };

    TStrom(TDoska& Doska, TStrazca& Strazca, TTabulka& Tabulka, THrozby& Hrozby);

    // Iterative deepening over the root moves `Tahy` for Ja, until the guard stops it, the depth
    // reaches MaxHlbka, or (when the time runs) a new iteration would likely not finish before
    // Novu, the point after which none is started; past NovuIsty none is started once the move is
    // settled (the same best move over the last iterations, its value not falling). Tahy must not be
    // empty. The first iteration searches to OdHlbky (a helper thread starts deeper than the main one).
    TKoren Prehladaj(bool Ja, std::vector<int16_t> Tahy, int32_t MaxHlbka,
                     TStrazca::THodiny::time_point Novu, int32_t OdHlbky = 1,
                     TStrazca::THodiny::time_point NovuIsty = TStrazca::THodiny::time_point::max());
    // The moves worth searching for Ja here, most promising first (at most Najviac unless they are
    // the answers to an open three, or the cells of Len when given: the defences to a threat sequence).
    void Tahy(bool Ja, int32_t Najviac, int32_t TahTabulky, int32_t Ply, std::vector<int16_t>& Vystup,
              const std::vector<int16_t>* Len = nullptr);

    // The move the table holds for this position with Ja to move; -1 if none.
    int32_t TahZTabulky(bool Ja) const;

  private:
    int32_t Hladaj(bool Ja, int32_t Hlbka, int32_t Alfa, int32_t Beta, int32_t Ply);
    // Whether the other side of Ja, were it to move, wins by fours; Obrany then holds the cells that
    // can stop it and Ja's own fours.
    bool HrozbaSupera(bool Ja, std::vector<int16_t>& Obrany);
    uint64_t Kluc(bool Ja) const;

    static constexpr int32_t MAX_PLY = 64;

    TDoska& D;
    TStrazca& S;
    TTabulka& T;
    THrozby& H;
    std::array<std::array<int16_t, 2>, MAX_PLY + 1> Vrahovia{}; // killer moves per ply
    std::vector<std::vector<int16_t>> Buffery;                 // the move list of every ply
    std::vector<std::pair<int32_t, int16_t>> Zoradenie;        // scratch for ordering
    std::vector<std::vector<int16_t>> Obrany;                  // the defences of every ply
};
