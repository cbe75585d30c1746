#pragma once
// A referee that knows only the rule (an unbroken line of five or more of one side wins), written
// apart from the levels' own pattern tables so that tests and matches can judge them.

#include "ai/Pozicia.h"
#include "base/Typy.h"

#include <vector>

// True when the stone on (X, Y) stands in an unbroken line of five or more of its side.
inline bool JePatka(const TPozicia& P, int32_t X, int32_t Y) {
    const TObsah o = P.Na(X, Y);
    if (o != TObsah::Krizik && o != TObsah::Kruzok) return false;
    static constexpr int32_t OSI[4][2] = {{0, 1}, {1, 0}, {1, 1}, {1, -1}};
    for (const auto& os : OSI) {
        int32_t n = 1;
        for (int32_t smer : {1, -1})
            for (int32_t k = 1; k < 5; ++k) {
                const int32_t x = X + smer * k * os[0], y = Y + smer * k * os[1];
                if (!P.NaPloche(x, y) || P.Na(x, y) != o) break;
                ++n;
            }
        if (n >= 5) return true;
    }
    return false;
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
