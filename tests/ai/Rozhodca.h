#pragma once
// A referee that knows only the rule (an unbroken line of five or more of one side wins), written
// apart from the levels' own pattern tables so that tests and matches can judge them.

#include "ai/Pozicia.h"
#include "base/Typy.h"

#include <vector>

// Five cells of an unbroken line of five or more through the stone on (X, Y), its own among them;
// empty when there is none. With play going on after a five, these are the cells that get blocked.
inline std::vector<POINT> Patka(const TPozicia& P, int32_t X, int32_t Y) {
    const TObsah o = P.Na(X, Y);
    if (o != TObsah::Krizik && o != TObsah::Kruzok) return {};
    static constexpr int32_t OSI[4][2] = {{0, 1}, {1, 0}, {1, 1}, {1, -1}};
    for (const auto& os : OSI) {
        std::vector<POINT> rad{{X, Y}};
        for (int32_t smer : {1, -1})
            for (int32_t k = 1; k < 5 && rad.size() < 5; ++k) {
                const int32_t x = X + smer * k * os[0], y = Y + smer * k * os[1];
                if (!P.NaPloche(x, y) || P.Na(x, y) != o) break;
                rad.push_back({x, y});
            }
        if (rad.size() >= 5) return rad;
    }
    return {};
}

// True when the stone on (X, Y) stands in an unbroken line of five or more of its side.
inline bool JePatka(const TPozicia& P, int32_t X, int32_t Y) {
    return !Patka(P, X, Y).empty();
}

// The empty cells on which Strana would complete a five now.
inline std::vector<POINT> Doplnenia(TPozicia P, bool Strana) {
    std::vector<POINT> v;
    for (int32_t x = 0; x < P.VelX; ++x)
        for (int32_t y = 0; y < P.VelY; ++y) {
            if (P.Na(x, y) != TObsah::Prazdne) continue;
            P.Poloz(x, y, KamenStrany(Strana));
            if (JePatka(P, x, y)) v.push_back({x, y});
            P.Poloz(x, y, TObsah::Prazdne);
        }
    return v;
}
