#pragma once
// The computer player of the one-player game. It keeps its own copy of the board and a score for every
// cell; after each stone it rescores the empty cells around it with the pattern tables of AIMatice.h and
// answers a human move with the best-scoring empty cell. No search, no randomness: the same human moves
// always draw the same answers.

#include "ai/AIMatice.h"
#include "base/Typy.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

class TPlatno;

class TTrelunAI {
  public:
    // Rescoring reaches this many columns and rows around a new stone; no table reaches farther.
    static constexpr int32_t VzdialenostOhodnotenia = 5;

    // A computer playing `Symbol` on an empty copy of VelX columns by VelY rows. `Im` is only kept.
    TTrelunAI(bool Symbol, uint8_t VelX, uint8_t VelY, TPlatno* Im);
    ~TTrelunAI();

    static int32_t Clamp(int32_t Value, int32_t Min, int32_t Max);
    // A new table holding M turned by a quarter turn: offset (dx, dy) goes to (-dy, dx).
    static MAT RotujMaticu90(const MAT& M);
    // True when no non-zero cell of W lies in its first `Vlavo` or last `Vpravo` columns, or in its first
    // `Hore` or last `Dole` rows, i.e. the orientation can be tested with those parts cut off by the edge.
    static bool OtestujHrany(const MAT& W, int32_t Vlavo, int32_t Vpravo, int32_t Hore, int32_t Dole);

    // Every cell empty, every score 0; nothing left to take back.
    void VygumujPlochu();
    // Records a stone of `Symbol` on (HX, HY), over whatever was there; its score becomes -1.
    void ZaznacTah(int32_t HX, int32_t HY, bool Symbol);
    // Recomputes the score of (HX, HY) from every table in its four orientations.
    void AplikujMatice(int32_t HX, int32_t HY);
    // Rescores every cell within VzdialenostOhodnotenia of a new stone on (HX, HY) whose score is not -1.
    void OhodnotPolicka(int32_t HX, int32_t HY);
    // The first cell in column-then-row order with the highest score of 0 or more that Nesmie does not
    // rule out; (0, 0) if none.
    POINT MaxOhodnotenie() const;
    // Records the human's stone on (HX, HY), then chooses, records and returns the computer's answer.
    // -1 in either coordinate asks for the opening move in the middle of the board instead.
    POINT UrobTah(int32_t HX, int32_t HY);
    // Records the human's stone on (HX, HY) and the answer on (OX, OY) as UrobTah records an exchange
    // whose answer was that cell: a game replayed up to here leaves the copy, the scores and what can
    // be taken back as they would be had it been played against the computer.
    void ZaznacVymenu(int32_t HX, int32_t HY, int32_t OX, int32_t OY);
    // Takes back the last UrobTah that answered a human move: the copy and every score return to what
    // they were before it, so the next answer is the one given had that exchange never happened.
    // False, changing nothing, when there is none since the copy was last erased.
    bool VratTah();

    // The symbol of the stone on (X, Y) as 0 (false) or 1 (true), none for an empty cell.
    std::optional<int32_t> Policko(int32_t X, int32_t Y) const;
    uint8_t VelX() const { return FVelX; }
    uint8_t VelY() const { return FVelY; }

    TPlatno* Image = nullptr;
    // When set, the cells the rule forbids this player now (renju's for X): never chosen. The scores
    // stay the patterns' own.
    std::function<bool(int32_t X, int32_t Y)> Nesmie;
    // Score per cell, indexed [x][y]: -1 marks an occupied cell, anything else is the current score.
    std::vector<std::vector<int32_t>> Ohodnotenie;
    const bool MojSymbol;
    // The pattern store: [0] the 24 opponent tables, [1] the 40 own tables, in index order.
    const std::vector<std::vector<MAT>> Matice;

  private:
    // One requirement of an oriented table: the cell at `Posun` from the candidate (in the framed copy)
    // must hold a stone whose code shares a bit with `Maska`.
    struct TPoziadavka {
        std::ptrdiff_t Posun;
        uint8_t Maska;
    };
    // One oriented table: its weight and its requirements Poziadavky[Od .. Do).
    struct TVzor {
        int32_t Vaha;
        uint32_t Od;
        uint32_t Do;
    };

    void OverPolicko(int32_t X, int32_t Y, const char* operacia) const;
    std::ptrdiff_t Index(int32_t X, int32_t Y) const;
    void PripravVzory();
    int32_t Zhody(const uint8_t* stred, const std::vector<TVzor>& vzory) const;
    int32_t Skore(int32_t X, int32_t Y) const;

    uint8_t FVelX;
    uint8_t FVelY;
    // Width of the empty frame around the copy: the farthest any requirement reaches from its centre.
    int32_t Ram = 0;
    // The board copy, column after column, framed by `Ram` empty cells on every side. A cell holds 0 when
    // empty, otherwise the code of its stone (KodKamena).
    std::vector<uint8_t> Mriezka;
    int32_t VyskaStlpca = 0;
    // Oriented tables grouped by one of their requirements on a neighbour of the candidate: the group
    // [smer * 2 + kod - 1] holds those satisfied by a stone of code `kod` in neighbour direction `smer`,
    // with that requirement left out. A candidate only walks the groups of the stones beside it.
    std::array<std::ptrdiff_t, 8> Susedia{};
    std::array<std::vector<TVzor>, 16> Skupiny;
    // Oriented tables with no requirement on any neighbour; walked for every candidate.
    std::vector<TVzor> BezSuseda;
    std::vector<TPoziadavka> Poziadavky;

    // What recording and rescoring one stone overwrote: its cell of the copy and the square of scores
    // around it, as they were before. Nothing else changes, so putting these back undoes the stone.
    struct TStopa {
        std::ptrdiff_t Index = 0;
        uint8_t Kamen = 0;
        int32_t X0 = 0, Y0 = 0, X1 = -1, Y1 = -1;
        std::array<int32_t, (2 * VzdialenostOhodnotenia + 1) * (2 * VzdialenostOhodnotenia + 1)> Skore{};
    };
    TStopa Zapamataj(int32_t X, int32_t Y) const;
    // The human's half of an exchange: a new entry of Historia and the stone recorded and scored.
    void ZaznacLudsky(int32_t HX, int32_t HY);
    void Obnov(const TStopa& stopa);
    // One entry per exchange since the copy was last erased: the human's stone, then the answer. A
    // deque, so that a growing history never moves what it holds while an answer is being chosen.
    struct TVymena {
        TStopa Ludsky, Odpoved;
    };
    std::deque<TVymena> Historia;
};
