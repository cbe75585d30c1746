#pragma once
// The reference scorer: the computer opponent's algorithm carried out step by step in its plainest form,
// one heap integer per stone, every table turned afresh on a working copy for every candidate, the
// window clamped to the board and the parts cut off by the edge tested explicitly. It shares nothing with
// the production code but the constant tables, so the two can be compared cell by cell.

#include "ai/AIMatice.h"
#include "base/Typy.h"

#include <cstdint>
#include <memory>
#include <vector>

class TDoslovnyAI {
  public:
    TDoslovnyAI(bool Symbol, uint8_t VelX, uint8_t VelY);

    static int32_t Clamp(int32_t Value, int32_t Min, int32_t Max);
    static MAT RotujMaticu90(const MAT& M);
    void VygumujPlochu();
    void ZaznacTah(int32_t HX, int32_t HY, bool Symbol);
    void AplikujMatice(int32_t HX, int32_t HY);
    void OhodnotPolicka(int32_t HX, int32_t HY);
    POINT MaxOhodnotenie() const;
    POINT UrobTah(int32_t HX, int32_t HY);

    uint8_t VelX;
    uint8_t VelY;
    std::vector<std::vector<std::unique_ptr<int32_t>>> Mriezka;
    std::vector<std::vector<int32_t>> Ohodnotenie;
    bool MojSymbol;
    std::vector<std::vector<MAT>> Matice;
};
