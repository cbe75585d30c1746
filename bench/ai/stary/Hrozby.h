#pragma once
// Threat-space search: does the side to move win by threats the other side must answer? Fours (a
// five next move) leave one answer; an open three (an unblockable four next move) leaves a few, and
// the defender may also answer with fours of his own. Only the attacker's threats are tried, so the
// tree stays narrow; a win found is proven, a win not found is only not found.

#include "stary/Cas.h"
#include "stary/Doska.h"
#include "stary/Transpozicie.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace stary {

class THrozby {
  public:
    enum class TDruh : uint8_t {
        Vcf, // victory by continuous fours
        Vct, // victory by continuous threats: fours and open threes
    };
    // Where a search may go: at most this many nodes of its own and no later than this; the
    // guard's budget, deadline and cancel flag hold as well.
    struct TObmedzenie {
        uint64_t MaxUzlov = UINT64_MAX;
        TStrazca::THodiny::time_point Koniec = TStrazca::THodiny::time_point::max();
    };

    THrozby(TDoska& Doska, TStrazca& Strazca, TTabulka& Tabulka);

    // True when Utocnik, to move, wins with at most Hlbka threats of his own; *Tah then holds the
    // first move. The board is left as it was.
    bool Vyhra(bool Utocnik, TDruh Druh, int32_t Hlbka, const TObmedzenie& Obmedzenie, int32_t* Tah);
    // Whether the last Vyhra ran out of its nodes or time before it could answer.
    bool Preruseny() const { return Prerusene; }
    // The cells on which Obranca can answer the open-three threats Utocnik now has (those threats
    // are Utocnik's cells of class Vyhra): the cells on their lines, and every four of Obranca's.
    void Obrany(bool Utocnik, std::vector<int16_t>& Tahy);

  private:
    bool Utok(bool Ja, int32_t Hlbka, int32_t* Tah);
    bool Obrana(bool Ja, int32_t Hlbka);
    bool Uzol();

    TDoska& D;
    TStrazca& S;
    TTabulka& T;
    TDruh Druh = TDruh::Vcf;
    TObmedzenie Obm;
    uint64_t Uzly = 0;
    bool Prerusene = false;
    // Set when a search stopped at the depth limit with threats still to try.
    bool Orezane = false;
    // Marks of cells already listed by Obrany: a cell is marked when it holds the current Znacka.
    std::vector<uint32_t> Znacky;
    uint32_t Znacka = 0;
    // One buffer of moves per level of the search, reused, so a search allocates nothing after warming.
    // A deque: growing it for a deeper level leaves the buffers of the levels above where they are.
    std::deque<std::vector<int16_t>> Buffery;
    int32_t Uroven = 0;
};

} // namespace stary
