#pragma once
// A referee of renju's forbidden cells written only for the tests, as the rules read and as slowly:
// every line through the cell is taken whole from edge to edge, every empty cell of it is tried, and
// fours are told apart by the stones they are made of.

#include <cstddef>
#include <cstdint>
#include <vector>

class TPomalyRozhodca {
  public:
    // '.' empty, 'X', 'O', '#' a blocked cell.
    TPomalyRozhodca(int32_t VelX, int32_t VelY) : VelX(VelX), VelY(VelY), Bunky(static_cast<size_t>(VelX * VelY), '.') {}
    char& Na(int32_t X, int32_t Y) { return Bunky[static_cast<size_t>(X * VelY + Y)]; }
    char Na(int32_t X, int32_t Y) const { return Bunky[static_cast<size_t>(X * VelY + Y)]; }
    bool NaPloche(int32_t X, int32_t Y) const { return X >= 0 && Y >= 0 && X < VelX && Y < VelY; }
    // X may not play on the empty cell (X, Y).
    bool Zakazany(int32_t X, int32_t Y);

    const int32_t VelX, VelY;

  private:
    struct TLinia {
        std::vector<int32_t> X, Y; // the cells from one edge to the other
        size_t Stred = 0;          // where the cell tested is
    };
    TLinia Linia(int32_t X, int32_t Y, int32_t DX, int32_t DY) const;
    // The stones of X's runs of exactly five through Stred that one X on an empty cell of the line
    // makes, one entry per empty cell that does it.
    std::vector<std::vector<size_t>> Patky(const TLinia& L) const;
    size_t Beh(const TLinia& L, size_t I) const;
    std::vector<char> Bunky;
};
