#pragma once
// The computer's whole playing knowledge: 64 small square tables of stones around an empty candidate
// cell, each with a weight in its centre. Outside the centre a table holds 0, 1 or -1; what 1 and -1
// demand depends on the family:
//   MaticaSuper (family 0, the opponent's lines, they make the computer block):
//       1 = an opponent's stone, -1 = a stone of either player
//   MaticaMoja (family 1, the computer's own lines, they make it build):
//       1 = a stone of either player, -1 = one of the computer's own stones
// 0 demands nothing; an empty cell satisfies only 0 and the board's edge satisfies nothing.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

// One square table of odd side k, row by row (k * k values). Only the length is stored.
using MAT = std::vector<int32_t>;

// The side of a square table: the integer square root of its length, computed without floating point.
inline constexpr int32_t StranaMatice(size_t dlzka) {
    int32_t k = 0;
    while (static_cast<size_t>(k + 1) * static_cast<size_t>(k + 1) <= dlzka) ++k;
    return k;
}

// An offset from the centre: dx along the column (to the right), dy along the row (downwards).
struct TPosunMatice {
    int32_t dx;
    int32_t dy;
};

// A K x K table with the weight in the centre, 1 at the cells `jednotky`, -1 at `minusJednotky` and 0
// everywhere else. A cell off the table, on the centre or listed twice stops the compilation.
template <int32_t K>
consteval std::array<int32_t, static_cast<size_t>(K* K)>
ZostavMaticu(int32_t vaha, std::initializer_list<TPosunMatice> jednotky,
             std::initializer_list<TPosunMatice> minusJednotky) {
    static_assert(K % 2 == 1, "a table has a centre only with an odd side");
    constexpr int32_t m = K / 2;
    std::array<int32_t, static_cast<size_t>(K * K)> tabulka{};
    tabulka[static_cast<size_t>(m * K + m)] = vaha;
    auto zapis = [&](std::initializer_list<TPosunMatice> bunky, int32_t hodnota) {
        for (const TPosunMatice& b : bunky) {
            if (b.dx < -m || b.dx > m || b.dy < -m || b.dy > m) throw "offset outside the table";
            if (b.dx == 0 && b.dy == 0) throw "the centre holds the weight";
            int32_t& bunka = tabulka[static_cast<size_t>((b.dy + m) * K + (b.dx + m))];
            if (bunka != 0) throw "cell listed twice";
            bunka = hodnota;
        }
    };
    zapis(jednotky, 1);
    zapis(minusJednotky, -1);
    return tabulka;
}

// clang-format off
// Family 0. Columns: side, weight, cells = 1 (the opponent's stones), cells = -1 (any stone).
inline constexpr auto MaticaSuper0  = ZostavMaticu<3>(   1, {{0,-1}},                            {});
inline constexpr auto MaticaSuper1  = ZostavMaticu<3>(   1, {{-1,-1}},                           {});
inline constexpr auto MaticaSuper2  = ZostavMaticu<7>(  50, {{0,-3}, {0,-2}, {0,-1}},            {});
inline constexpr auto MaticaSuper3  = ZostavMaticu<9>( -25, {{0,-3}, {0,-2}, {0,-1}},            {{0,-4}});
inline constexpr auto MaticaSuper4  = ZostavMaticu<9>( -25, {{0,-3}, {0,-2}, {0,-1}},            {{0,1}});
inline constexpr auto MaticaSuper5  = ZostavMaticu<7>(  50, {{-3,-3}, {-2,-2}, {-1,-1}},         {});
inline constexpr auto MaticaSuper6  = ZostavMaticu<9>( -25, {{-3,-3}, {-2,-2}, {-1,-1}},         {{-4,-4}});
inline constexpr auto MaticaSuper7  = ZostavMaticu<9>( -25, {{-3,-3}, {-2,-2}, {-1,-1}},         {{1,1}});
inline constexpr auto MaticaSuper8  = ZostavMaticu<5>(  50, {{0,-1}, {0,1}, {0,2}},              {});
inline constexpr auto MaticaSuper9  = ZostavMaticu<7>( -25, {{0,-1}, {0,1}, {0,2}},              {{0,-2}});
inline constexpr auto MaticaSuper10 = ZostavMaticu<7>( -25, {{0,-1}, {0,1}, {0,2}},              {{0,3}});
inline constexpr auto MaticaSuper11 = ZostavMaticu<5>(  50, {{-1,-1}, {1,1}, {2,2}},             {});
inline constexpr auto MaticaSuper12 = ZostavMaticu<7>( -25, {{-1,-1}, {1,1}, {2,2}},             {{-2,-2}});
inline constexpr auto MaticaSuper13 = ZostavMaticu<7>( -25, {{-1,-1}, {1,1}, {2,2}},             {{3,3}});
inline constexpr auto MaticaSuper14 = ZostavMaticu<5>(  50, {{0,-2}, {0,-1}, {-2,0}, {-1,0}},    {});
inline constexpr auto MaticaSuper15 = ZostavMaticu<7>( -50, {{0,-2}, {0,-1}, {-2,0}, {-1,0}},    {{0,-3}, {-3,0}});
inline constexpr auto MaticaSuper16 = ZostavMaticu<5>(  50, {{-2,-2}, {2,-2}, {-1,-1}, {1,-1}},  {});
inline constexpr auto MaticaSuper17 = ZostavMaticu<7>( -50, {{-2,-2}, {2,-2}, {-1,-1}, {1,-1}},  {{-3,-3}, {3,-3}});
inline constexpr auto MaticaSuper18 = ZostavMaticu<7>( 100, {{0,-2}, {0,-1}, {0,1}, {0,2}},      {});
inline constexpr auto MaticaSuper19 = ZostavMaticu<7>( 100, {{-2,-2}, {-1,-1}, {1,1}, {2,2}},    {});
inline constexpr auto MaticaSuper20 = ZostavMaticu<7>( 100, {{0,-1}, {0,1}, {0,2}, {0,3}},       {});
inline constexpr auto MaticaSuper21 = ZostavMaticu<7>( 100, {{-1,-1}, {1,1}, {2,2}, {3,3}},      {});
inline constexpr auto MaticaSuper22 = ZostavMaticu<11>(100, {{0,-4}, {0,-3}, {0,-2}, {0,-1}},    {});
inline constexpr auto MaticaSuper23 = ZostavMaticu<11>(100, {{-4,-4}, {-3,-3}, {-2,-2}, {-1,-1}}, {});

// Family 1. Columns: side, weight, cells = 1 (any stone), cells = -1 (the computer's own stones).
inline constexpr auto MaticaMoja0  = ZostavMaticu<3>(   2, {},        {{0,-1}});
inline constexpr auto MaticaMoja1  = ZostavMaticu<3>(   2, {},        {{-1,-1}});
inline constexpr auto MaticaMoja2  = ZostavMaticu<5>(  10, {},        {{0,-2}, {0,-1}});
inline constexpr auto MaticaMoja3  = ZostavMaticu<7>(  -5, {{0,-3}},  {{0,-2}, {0,-1}});
inline constexpr auto MaticaMoja4  = ZostavMaticu<7>(  -5, {{0,1}},   {{0,-2}, {0,-1}});
inline constexpr auto MaticaMoja5  = ZostavMaticu<5>(  10, {},        {{-2,-2}, {-1,-1}});
inline constexpr auto MaticaMoja6  = ZostavMaticu<7>(  -5, {{-3,-3}}, {{-2,-2}, {-1,-1}});
inline constexpr auto MaticaMoja7  = ZostavMaticu<7>(  -5, {{1,1}},   {{-2,-2}, {-1,-1}});
inline constexpr auto MaticaMoja8  = ZostavMaticu<5>(   5, {},        {{0,-1}, {0,1}});
inline constexpr auto MaticaMoja9  = ZostavMaticu<5>( -10, {{0,-2}},  {{0,-1}, {0,1}});
inline constexpr auto MaticaMoja10 = ZostavMaticu<5>(   5, {},        {{-1,-1}, {1,1}});
inline constexpr auto MaticaMoja11 = ZostavMaticu<5>( -10, {{-2,-2}}, {{-1,-1}, {1,1}});
inline constexpr auto MaticaMoja12 = ZostavMaticu<5>(   4, {},        {{-1,-1}, {1,-1}});
inline constexpr auto MaticaMoja13 = ZostavMaticu<5>(  -2, {{-2,-2}}, {{-1,-1}, {1,-1}});
inline constexpr auto MaticaMoja14 = ZostavMaticu<5>(  -2, {{2,-2}},  {{-1,-1}, {1,-1}});
inline constexpr auto MaticaMoja15 = ZostavMaticu<5>(  -2, {{-1,1}},  {{-1,-1}, {1,-1}});
inline constexpr auto MaticaMoja16 = ZostavMaticu<5>(  -2, {{1,1}},   {{-1,-1}, {1,-1}});
inline constexpr auto MaticaMoja17 = ZostavMaticu<7>(  60, {},        {{0,-3}, {0,-2}, {0,-1}});
inline constexpr auto MaticaMoja18 = ZostavMaticu<9>( -35, {{0,-4}},  {{0,-3}, {0,-2}, {0,-1}});
inline constexpr auto MaticaMoja19 = ZostavMaticu<9>( -35, {{0,1}},   {{0,-3}, {0,-2}, {0,-1}});
inline constexpr auto MaticaMoja20 = ZostavMaticu<7>(  60, {},        {{-3,-3}, {-2,-2}, {-1,-1}});
inline constexpr auto MaticaMoja21 = ZostavMaticu<9>( -35, {{-4,-4}}, {{-3,-3}, {-2,-2}, {-1,-1}});
inline constexpr auto MaticaMoja22 = ZostavMaticu<9>( -35, {{1,1}},   {{-3,-3}, {-2,-2}, {-1,-1}});
inline constexpr auto MaticaMoja23 = ZostavMaticu<5>(  60, {},        {{0,-1}, {0,1}, {0,2}});
inline constexpr auto MaticaMoja24 = ZostavMaticu<7>( -30, {{0,-2}},  {{0,-1}, {0,1}, {0,2}});
inline constexpr auto MaticaMoja25 = ZostavMaticu<7>( -30, {{0,3}},   {{0,-1}, {0,1}, {0,2}});
inline constexpr auto MaticaMoja26 = ZostavMaticu<5>(  60, {},        {{-1,-1}, {1,1}, {2,2}});
inline constexpr auto MaticaMoja27 = ZostavMaticu<7>( -30, {{-2,-2}}, {{-1,-1}, {1,1}, {2,2}});
inline constexpr auto MaticaMoja28 = ZostavMaticu<7>( -30, {{3,3}},   {{-1,-1}, {1,1}, {2,2}});
inline constexpr auto MaticaMoja29 = ZostavMaticu<9>(  70, {},        {{0,-4}, {0,-3}, {0,-2}, {0,-1}});
inline constexpr auto MaticaMoja30 = ZostavMaticu<9>(  70, {},        {{-4,-4}, {-3,-3}, {-2,-2}, {-1,-1}});
inline constexpr auto MaticaMoja31 = ZostavMaticu<9>(  70, {},        {{0,-3}, {0,-2}, {0,-1}, {0,1}});
inline constexpr auto MaticaMoja32 = ZostavMaticu<9>(  70, {},        {{-3,-3}, {-2,-2}, {-1,-1}, {1,1}});
inline constexpr auto MaticaMoja33 = ZostavMaticu<9>(  70, {},        {{0,-2}, {0,-1}, {0,1}, {0,2}});
inline constexpr auto MaticaMoja34 = ZostavMaticu<9>(  70, {},        {{-2,-2}, {-1,-1}, {1,1}, {2,2}});
inline constexpr auto MaticaMoja35 = ZostavMaticu<7>(  50, {},        {{2,0}, {3,0}, {1,1}, {2,2}});
inline constexpr auto MaticaMoja36 = ZostavMaticu<7>( -12, {{3,3}},   {{2,0}, {3,0}, {1,1}, {2,2}});
inline constexpr auto MaticaMoja37 = ZostavMaticu<7>( -12, {{-1,-1}}, {{2,0}, {3,0}, {1,1}, {2,2}});
inline constexpr auto MaticaMoja38 = ZostavMaticu<7>( -12, {{-1,0}},  {{2,0}, {3,0}, {1,1}, {2,2}});
inline constexpr auto MaticaMoja39 = ZostavMaticu<7>( -12, {{1,0}},   {{2,0}, {3,0}, {1,1}, {2,2}});
// clang-format on

// Both families in index order, for whoever fills a store of patterns.
inline constexpr std::array<std::span<const int32_t>, 24> TabulkySuper{
    MaticaSuper0,  MaticaSuper1,  MaticaSuper2,  MaticaSuper3,  MaticaSuper4,  MaticaSuper5,
    MaticaSuper6,  MaticaSuper7,  MaticaSuper8,  MaticaSuper9,  MaticaSuper10, MaticaSuper11,
    MaticaSuper12, MaticaSuper13, MaticaSuper14, MaticaSuper15, MaticaSuper16, MaticaSuper17,
    MaticaSuper18, MaticaSuper19, MaticaSuper20, MaticaSuper21, MaticaSuper22, MaticaSuper23};
inline constexpr std::array<std::span<const int32_t>, 40> TabulkyMoja{
    MaticaMoja0,  MaticaMoja1,  MaticaMoja2,  MaticaMoja3,  MaticaMoja4,  MaticaMoja5,  MaticaMoja6,
    MaticaMoja7,  MaticaMoja8,  MaticaMoja9,  MaticaMoja10, MaticaMoja11, MaticaMoja12, MaticaMoja13,
    MaticaMoja14, MaticaMoja15, MaticaMoja16, MaticaMoja17, MaticaMoja18, MaticaMoja19, MaticaMoja20,
    MaticaMoja21, MaticaMoja22, MaticaMoja23, MaticaMoja24, MaticaMoja25, MaticaMoja26, MaticaMoja27,
    MaticaMoja28, MaticaMoja29, MaticaMoja30, MaticaMoja31, MaticaMoja32, MaticaMoja33, MaticaMoja34,
    MaticaMoja35, MaticaMoja36, MaticaMoja37, MaticaMoja38, MaticaMoja39};
