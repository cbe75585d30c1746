#include "ai/Majster.h"

TMajster::TMajster(size_t BajtovTabuliek) : Bajtov(BajtovTabuliek) {}
TMajster::~TMajster() = default;

// Unfinished placeholder until the search lands: the empty cell nearest the middle.
TVysledokHladania TMajster::NajdiTah(const TPozicia& Pozicia, bool, const TLimitHladania&,
                                     const std::atomic<bool>*) {
    TVysledokHladania v;
    int32_t najlepsia = INT32_MAX;
    for (int32_t x = 0; x < Pozicia.VelX; ++x)
        for (int32_t y = 0; y < Pozicia.VelY; ++y) {
            if (Pozicia.Na(x, y) != TObsah::Prazdne) continue;
            const int32_t dx = 2 * x - Pozicia.VelX, dy = 2 * y - Pozicia.VelY;
            if (dx * dx + dy * dy < najlepsia) {
                najlepsia = dx * dx + dy * dy;
                v.Tah = POINT{x, y};
            }
        }
    return v;
}

void TMajster::Vycisti() {}
