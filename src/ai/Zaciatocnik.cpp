#include "ai/Zaciatocnik.h"

#include "ai/Doska.h"
#include "ai/Hodnotenie.h"

#include <algorithm>
#include <vector>

namespace {

// How loosely the beginner plays when nothing is forced: out of 100, how often it takes the most
// urgent cell, one of the few most urgent, or any cell near the stones. Measured against the regular
// level (bench/ai/zapas) so that it wins well under a third of the games.
struct TVolba {
    uint32_t Do; // the draw (0..99) below which this row applies
    uint32_t Z;  // how many of the most urgent cells it picks from; 0: any cell near the stones
};
constexpr TVolba VOLBY[] = {
    {40, 1},
    {80, 3},
    {100, 0},
};

} // namespace

TZaciatocnik::TZaciatocnik(uint64_t Zarodok) : Stav(Zarodok) {}

// splitmix64: a small, well-mixed generator of its own, so the level needs nothing of the game's.
uint32_t TZaciatocnik::Nahodne(uint32_t Rozsah) {
    uint64_t z = (Stav += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return Rozsah == 0 ? 0 : static_cast<uint32_t>(z % Rozsah);
}

std::optional<POINT> TZaciatocnik::NajdiTah(const TPozicia& Pozicia, bool Strana, pravidla::TPravidlo Pravidlo) {
    const TDoska D(Pozicia);
    if (D.PocetPrazdnych() == 0) return std::nullopt;
    // Freestyle asks the board's shapes alone; another rule asks the referee which five scores and
    // which cell it forbids.
    const bool volne = Pravidlo == pravidla::TPravidlo::Volne;
    const std::optional<pravidla::TRozhodca> R = volne ? std::nullopt : std::optional(Pozicia.Rozhodca());
    auto patka = [&](bool strana, int32_t i) {
        if (D.Trieda(strana, i) != TTrieda::Patka) return false;
        const POINT b = D.Bod(i);
        return volne || R->JePatka(Pravidlo, b.X, b.Y, strana);
    };
    auto smie = [&](int32_t i) {
        const POINT b = D.Bod(i);
        return volne || R->MozeHrat(Pravidlo, b.X, b.Y, Strana);
    };
    if (volne) {
        if (const int32_t p = D.Najdi(Strana, TTrieda::Patka); p >= 0) return D.Bod(p);
    } else {
        for (int16_t i : D.Hrozby(Strana))
            if (patka(Strana, i)) return D.Bod(i);
    }

    std::vector<std::pair<int32_t, int16_t>> kandidati;
    bool hrozi = false;
    for (int16_t i : D.Hrozby(!Strana)) hrozi = hrozi || patka(!Strana, i);
    if (hrozi) {
        for (int16_t i : D.Hrozby(!Strana))
            if (patka(!Strana, i) && smie(i)) kandidati.emplace_back(Naliehavost(D, Strana, i), i);
    }
    // A five it cannot stop (two, or its only block forbidden) leaves it to play as if none threatened.
    if (kandidati.empty()) {
        hrozi = false;
        for (int16_t i : D.Kandidati())
            if (smie(i)) kandidati.emplace_back(Naliehavost(D, Strana, i), i);
    }
    if (kandidati.empty()) {
        // No stone yet (or none near an empty cell): a cell next to the middle.
        for (int32_t pokus = 0; pokus < 64; ++pokus) {
            const POINT b{D.VelX() / 2 - 1 + static_cast<int32_t>(Nahodne(3)),
                          D.VelY() / 2 - 1 + static_cast<int32_t>(Nahodne(3))};
            if (b.X >= 0 && b.Y >= 0 && b.X < D.VelX() && b.Y < D.VelY() && D.Prazdne(D.Index(b.X, b.Y)) &&
                smie(D.Index(b.X, b.Y)))
                return b;
        }
        for (int32_t x = 0; x < D.VelX(); ++x)
            for (int32_t y = 0; y < D.VelY(); ++y)
                if (D.Prazdne(D.Index(x, y)) && smie(D.Index(x, y))) return POINT{x, y};
        // Every empty cell forbidden: the first empty one, which the game then refuses.
        for (int32_t x = 0; x < D.VelX(); ++x)
            for (int32_t y = 0; y < D.VelY(); ++y)
                if (D.Prazdne(D.Index(x, y))) return POINT{x, y};
    }
    // The cell number breaks ties, so the choice never depends on the order the board keeps.
    std::sort(kandidati.begin(), kandidati.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    if (hrozi) return D.Bod(kandidati.front().second);
    const uint32_t los = Nahodne(100);
    uint32_t z = 0;
    for (const TVolba& v : VOLBY)
        if (los < v.Do) {
            z = v.Z;
            break;
        }
    const uint32_t n = z == 0 ? static_cast<uint32_t>(kandidati.size())
                              : std::min<uint32_t>(z, static_cast<uint32_t>(kandidati.size()));
    return D.Bod(kandidati[Nahodne(n)].second);
}
