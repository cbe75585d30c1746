#pragma once
// The referee of the board: the grid, whose turn it is, whether play goes on and what follows a five.

#include "base/Kresba.h"
#include "base/Typy.h"
#include "pravidla/Pravidla.h"
#include "render/TPlatno.h"
#include "render/TPlocha.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class THra {
  public:
    // A cell is empty or holds 1 (X), 0 (O) or ZABLOKOVANE.
    using TPolicko = std::optional<int32_t>;
    static constexpr int32_t ZABLOKOVANE = 2;

    explicit THra(TPlatno* IM); // Create
    ~THra();                    // Destroy
    THra(const THra&) = delete;
    THra& operator=(const THra&) = delete;

    void SpustiHru(bool TypH);
    void SkonciHru();
    void VykresliPozadie(int32_t VelX, int32_t VelY, int32_t VelStv);
    void VygumujPlochu();
    // 0: the cell was not empty; 1: placed; 2: placed and completed a five.
    // Coordinates outside the grid are a range error. The move keeps how its symbol was drawn.
    uint8_t UrobTah(int32_t X, int32_t Y);
    // The same move drawn at once, without the animation's delays and repaints: as Kresba records it
    // (pixel for pixel as it was first drawn, whatever the switches are now), or with the switches
    // of now and fresh values when there is no record. The move keeps the drawing either way.
    uint8_t PrehrajTah(int32_t X, int32_t Y, const std::optional<TKresba>& Kresba);
    BODY JePatka(int32_t X, int32_t Y);
    // True while the last move of the board can be taken back: play goes on and the move came after
    // the board's last five, whose point stays scored.
    bool MozeVratit() const { return HraSa && Tahy.size() > std::max(PoslednaPatka, Otvorenie); }
    // Takes back the last move: its cell empties, the pixels its drawing covered come back exactly
    // and its side is to move again. False, changing nothing, when no move can be taken back.
    bool VratTah();
    // The referee of the board as it stands: stones, blocked cells and the edge.
    pravidla::TRozhodca Rozhodca() const;
    // Renju: X is to move and may not play on (X, Y). False under the other rules and for a cell
    // that is taken.
    bool JeZakazany(int32_t X, int32_t Y) const;
    // The cells X may not play while X is to move on a board played under renju; none otherwise.
    std::vector<POINT> ZakazanePolicka() const;
    uint8_t ZistiXP(int32_t X) const { return Plocha.ZistiXP(X); }
    uint8_t ZistiYP(int32_t Y) const { return Plocha.ZistiYP(Y); }

    std::string VratHraca(bool Index) const { return Hraci[Index]; }
    char VratSymbol(bool Index) const { return Symboly[Index]; }
    TFarba VratFarbu(bool Index) const { return Plocha.VratFarbu(Index); }
    void NastavFarbu(bool Index, TFarba Value) { Plocha.NastavFarbu(Index, Value); }
    TFarba VratFarbaPresk() const { return Plocha.FarbaPresk; }
    void NastavFarbaPresk(TFarba Value) { Plocha.FarbaPresk = Value; }
    bool VratKrivost() const { return Plocha.NastavenieKrivosti; }
    void NastavKrivost(bool Hodnota) { Plocha.NastavenieKrivosti = Hodnota; }
    bool VratAnimacie() const { return Plocha.NastavenieAnimacie; }
    void NastavAnimacie(bool Hodnota) { Plocha.NastavenieAnimacie = Hodnota; }
    bool VratFarebnost() const { return Plocha.NastavenieFarebnosti; }
    void NastavFarebnost(bool Hodnota) { Plocha.NastavenieFarebnosti = Hodnota; }
    uint8_t VratPozadie() const { return GrafickePozadie; }
    void NastavPozadie(uint8_t Hodnota) { GrafickePozadie = Hodnota; }

    int32_t PocetStlpcov() const { return static_cast<int32_t>(Mriezka.size()); }
    int32_t PocetRiadkov() const { return Mriezka.empty() ? 0 : static_cast<int32_t>(Mriezka[0].size()); }

    std::vector<std::vector<TPolicko>> Mriezka; // [column][row]
    bool HraSa = false;
    bool NaTahu = true;
    bool ModHry = false;
    // The rule of the board in play: which line scores (five or more, exactly five, renju) and, under
    // renju, the cells X may not play. The controller sets it for every empty board it lays out.
    pravidla::TPravidlo Pravidlo = pravidla::TPravidlo::Volne;
    TPlocha Plocha;
    PodlaStrany<std::string> Hraci;
    PodlaStrany<char> Symboly;
    uint8_t GrafickePozadie = 3;

    // One move of the current board, with the side that made it (a blocked cell no longer tells),
    // how its symbol was drawn, how long after the move before it (or the board's start) it came in
    // milliseconds, and, while it can still be taken back, the pixels as they were before it.
    struct TTah {
        int32_t X = 0, Y = 0;
        bool Strana = true;
        TPlatno::TVyrez Pixely;
        TKresba Kresba;
        int64_t Cas = 0;
    };
    // Every move since the board was laid out or rubbed out, in order.
    std::vector<TTah> Tahy;
    // How many of Tahy lead up to and include the board's last five.
    size_t PoslednaPatka = 0;
    // How many of Tahy an opening placed (swap2): they are never taken back.
    size_t Otvorenie = 0;
    // Told after every change of Tahy: a move made or taken back, the board laid out or rubbed out.
    std::function<void()> PoZmeneTahov;
    // The clock of the moves' times; tests replace it.
    std::function<std::chrono::steady_clock::time_point()> Hodiny = [] {
        return std::chrono::steady_clock::now();
    };

  private:
    // The working state of one JePatka call.
    struct TPatka {
        int32_t X = 0, Y = 0;
        uint8_t Pocet = 0;
        BODY Vysledok;
        std::array<POINT, 5> NaZablokovanie{}; // entries 1..5 of the rules, stored from 0
    };
    void NastavBody(TPatka& p) const;
    void Analyzuj(TPatka& p, int32_t XX, int32_t YY, int Cis) const;
    void Vymen(TPatka& p) const;
    void Zablokuj(const TPatka& p);
    void OverPolicko(int32_t X, int32_t Y) const;
    void ZabudniTahy();
    // The move of UrobTah with its symbol drawn by Kresli, which fills in the move's drawing.
    uint8_t Urob(int32_t X, int32_t Y, const std::function<void(TKresba&)>& Kresli);
    void Zmenene();
    std::chrono::steady_clock::time_point PoslednyCas{};
};
