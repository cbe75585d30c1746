#pragma once
// The searching level's board: stones in a framed array, and for every empty cell and both sides the
// shape a stone there would make in each of its four lines, its class and worth (Tvary.h), all kept
// up to date stone by stone, so that a search learns what a move threatens without looking at lines.

#include "ai/Pozicia.h"
#include "ai/Tvary.h"
#include "base/Typy.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class TDoska {
  public:
    // The frame must reach as far as a line key looks (4 cells) and as the neighbourhood (2 cells).
    static constexpr int32_t OKRAJ = 5;
    enum : uint8_t { PRAZDNE = 0, KRIZIK = 1, KRUZOK = 2, STENA = 3 };

    explicit TDoska(const TPozicia& Pozicia);

    int32_t VelX() const { return FVelX; }
    int32_t VelY() const { return FVelY; }
    // Cells are numbered column after column in the framed array; numbers fit 16 bits.
    int32_t Index(int32_t X, int32_t Y) const { return (X + OKRAJ) * Vyska + Y + OKRAJ; }
    POINT Bod(int32_t I) const { return {I / Vyska - OKRAJ, I % Vyska - OKRAJ}; }
    // The step between neighbours in line 0 (down a column), 1 (along a row) and the two diagonals.
    int32_t Krok(int32_t Smer) const { return Kroky[static_cast<size_t>(Smer)]; }
    uint8_t Obsah(int32_t I) const { return Policka[static_cast<size_t>(I)]; }
    bool Prazdne(int32_t I) const { return Policka[static_cast<size_t>(I)] == PRAZDNE; }

    // Puts a stone of Strana on the empty cell I; Zober takes the last one back.
    void Poloz(int32_t I, bool Strana);
    void Zober();
    // How many cells the framed array has: every cell number is below it.
    int32_t PocetPolicok() const { return static_cast<int32_t>(Policka.size()); }
    int32_t PocetTahov() const { return static_cast<int32_t>(Tahy.size()); }
    int32_t PocetPrazdnych() const { return Prazdnych; }
    int32_t PocetKamenov() const { return Kamenov; }
    TPozicia Pozicia() const;

    // Zobrist key of the stones and blocked cells; the same cells give the same key in every board of
    // the same size, so what a table learnt in one move still holds in the next.
    uint64_t Hash() const { return FHash; }

    TTvar Tvar(bool Strana, int32_t I, int32_t Smer) const {
        return static_cast<TTvar>((Baliky[S(Strana)][static_cast<size_t>(I)] >> (4 * Smer)) & 0xF);
    }
    TTrieda Trieda(bool Strana, int32_t I) const { return Triedy[S(Strana)][static_cast<size_t>(I)]; }
    int32_t Hodnota(bool Strana, int32_t I) const { return Hodnoty[S(Strana)][static_cast<size_t>(I)]; }
    // The worth of every empty cell to Strana, summed.
    int64_t Suma(bool Strana) const { return Sumy[S(Strana)]; }
    // How many empty cells have this class for Strana, and whether any has this class or a higher one.
    int32_t Pocet(bool Strana, TTrieda T) const { return Pocty[S(Strana)][static_cast<size_t>(T)]; }
    bool Ma(bool Strana, TTrieda T) const;
    // How many (empty cell, line) pairs have this shape for Strana: the leaves' evaluation weighs them.
    int32_t PocetTvarov(bool Strana, TTvar T) const { return PoctyTvarov[S(Strana)][static_cast<size_t>(T)]; }
    // The empty cells of class Trojka or higher for Strana, in no particular order.
    std::span<const int16_t> Hrozby(bool Strana) const { return Zoznamy[S(Strana)].Prvky; }
    // The first cell of Hrozby with class T or higher; -1 if none.
    int32_t Najdi(bool Strana, TTrieda T) const;
    // The empty cells within two columns and rows of a stone, in no particular order.
    std::span<const int16_t> Kandidati() const { return Blizke.Prvky; }

  private:
    static size_t S(bool Strana) { return Strana ? 1 : 0; }

    // A set of cells with O(1) insertion and removal; the order is that of the calls, so it is the same
    // for the same moves, which keeps a node-budgeted search deterministic.
    struct TMnozina {
        std::vector<int16_t> Prvky;
        std::vector<int16_t> Miesto; // position in Prvky, -1 when absent
        void Pridaj(int32_t I);
        void Odober(int32_t I);
    };

    void PrepisKluce(int32_t I, uint8_t Kod);
    void Prepocitaj(int32_t I, int32_t Smer);
    void NastavBalik(size_t Strana, int32_t I, TBalikTvarov Balik);
    void ZapocitajTvary(size_t Strana, TBalikTvarov Balik, int32_t O);
    void Zaradenie(size_t Strana, int32_t I, bool Zaradit);
    void OcenCele(int32_t I);
    void Vyrad(int32_t I);
    void ZmenOkolie(int32_t I, int32_t O);

    int32_t FVelX = 0, FVelY = 0, Vyska = 0;
    std::array<int32_t, 4> Kroky{};
    const uint8_t* TvaryKlucov;
    const TOcenaPolicka* Oceny;

    std::vector<uint8_t> Policka;
    std::vector<TKlucLinie> Kluce; // [I * 4 + Smer]
    std::array<std::vector<TBalikTvarov>, 2> Baliky;
    std::array<std::vector<TTrieda>, 2> Triedy;
    std::array<std::vector<int16_t>, 2> Hodnoty;
    std::array<int64_t, 2> Sumy{};
    std::array<std::array<int32_t, POCET_TRIED>, 2> Pocty{};
    std::array<std::array<int32_t, POCET_TVAROV>, 2> PoctyTvarov{};
    std::array<TMnozina, 2> Zoznamy;
    std::vector<uint8_t> Okolie; // stones within two columns and rows
    TMnozina Blizke;
    std::array<std::vector<uint64_t>, 2> Zobrist;
    uint64_t FHash = 0;
    std::vector<int16_t> Tahy;
    int32_t Prazdnych = 0, Kamenov = 0;
};
