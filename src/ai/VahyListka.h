#pragma once
// The leaves' weights (Hodnotenie.h), written by bench/ai/ladenie_vah: fitted to
// 71361 quiet positions of 3600 games of Majster against itself at 10000 nodes a move (30 games per shared
// opening and board, seed 1), starting from the weights before; K 0.000549, the squared error
// 0.22010 before and 0.19008 after (0.21412 and 0.18676 on the games kept out)

#include "ai/Hodnotenie.h"

// clang-format off
inline constexpr TVahyListka VAHY_LISTKA = {{
    // the side to move: shapes Ziadny to Patka, then classes Ziadna to Patka
    0, 0, 10, 15, 86, 234, 450, 1000, 10000,
    0, 13, 174, 20, 4510, 875, 0,
    // the other side: shapes Ziadny to Patka, then classes Ziadna to Patka
    0, 0, -7, -4, -91, -159, -448, -1695, -8000,
    0, -11, -78, -27, -813, 477, 0,
}};
// clang-format on
