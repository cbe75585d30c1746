#include "ai/Zaciatocnik.h"

TZaciatocnik::TZaciatocnik(uint64_t Zarodok) : Stav(Zarodok) {}

// Unfinished placeholder until the level lands: the first empty cell.
std::optional<POINT> TZaciatocnik::NajdiTah(const TPozicia& Pozicia, bool) {
    for (int32_t x = 0; x < Pozicia.VelX; ++x)
        for (int32_t y = 0; y < Pozicia.VelY; ++y)
            if (Pozicia.Na(x, y) == TObsah::Prazdne) return POINT{x, y};
    return std::nullopt;
}
