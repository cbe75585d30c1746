#pragma once
// Threat-space search: does the side to move win by threats the other side must answer? Fours (a
// five next move) leave one answer; an open three (an unblockable four next move) leaves a few, and
// the defender may also answer with fours of his own. Only the attacker's threats are tried, so the
// tree stays narrow; a win found is proven, a win not found is only not found. Against an open three
// the defender's own win by fours is looked for first: when he has one, the three forces nothing.
//
// Under another rule than freestyle the referee decides every five on the way (an overline is none
// where the rule says so), X never plays a cell renju forbids, neither as a threat nor as an answer
// (a four whose only answer is forbidden to X wins), and an open three counts only when a move the
// attacker may play makes two fives that score.

#include "ai/Cas.h"
#include "ai/Doska.h"
#include "ai/Transpozicie.h"
#include "pravidla/Pravidla.h"

#include <cstdint>
#include <deque>
#include <vector>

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

    THrozby(TDoska& Doska, TStrazca& Strazca, TTabulka& Tabulka,
            pravidla::TPravidlo Pravidlo = pravidla::TPravidlo::Volne);

    // True when Utocnik, to move, wins with at most Hlbka threats of his own; *Tah then holds the
    // first move. The board is left as it was.
    bool Vyhra(bool Utocnik, TDruh Druh, int32_t Hlbka, const TObmedzenie& Obmedzenie, int32_t* Tah);
    // Whether the last Vyhra ran out of its nodes or time before it could answer.
    bool Preruseny() const { return Prerusene; }
    // After a Vyhra that found Utocnik's win, the cells that matter to it, as far as the table still
    // holds its line: the attacker's threats, the forced answers, the cells that answer its open
    // threes and, for a win by threes, the defender's own threes; a move of the defender's that
    // touches none of them leaves the win standing (unless it makes a four). Follows the first answer
    // of every three. Empty after a Vyhra that found none.
    void Postupnost(bool Utocnik, std::vector<int16_t>& Bunky);
    // The cells on which Obranca can answer the open-three threats Utocnik now has (those threats
    // are Utocnik's cells of class Vyhra): the cells on their lines, and every four of Obranca's.
    void Obrany(bool Utocnik, std::vector<int16_t>& Tahy);

    // The rule's view of the board, for the tree as well (freestyle: the board's own classes, untouched).
    // A stone the tree puts goes through Poloz and Zober, which keep the referee in step; Zosulad sets
    // it from the board after stones put past them.
    bool Volne() const { return FVolne; }
    void Zosulad();
    bool Patka(bool Strana, int32_t I) const;
    int32_t PocetPatiek(bool Strana) const;
    int32_t NajdiPatku(bool Strana) const;
    bool Smie(bool Strana, int32_t I) const;
    // Whether Strana has a threat of class Vyhra that scores: a cell it may play that leaves two fives.
    bool MaVyhru(bool Strana, int32_t* Tah);
    void Poloz(int32_t I, bool Strana);
    void Zober();
    // What the rule adds to a table's key: 0 for freestyle.
    uint64_t SolPravidla() const;

  private:
    bool Utok(bool Ja, int32_t Hlbka, int32_t* Tah);
    bool Obrana(bool Ja, int32_t Hlbka);
    bool Uzol();
    bool ProtiStvorky(bool Obranca);

    TDoska& D;
    TStrazca& S;
    TTabulka& T;
    const pravidla::TPravidlo Pravidlo;
    const bool FVolne;
    // Under another rule: the referee kept in step with the board from the start of Vyhra on, and the
    // cells the search put on it.
    pravidla::TRozhodca R;
    std::vector<int16_t> Polozene;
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
    // Postupnost's marks of the cells it listed (all clear between calls) and its buffer of answers.
    std::vector<uint8_t> VLinii;
    std::vector<int16_t> ObranyLinie;
    int32_t Uroven = 0;
};
