#include "ai/Hodnotenie.h"

#include "ai/Doska.h"

#include <algorithm>

int32_t Ohodnot(const TDoska& Doska, bool NaTahu) {
    const int64_t rozdiel = Doska.Suma(NaTahu) - Doska.Suma(!NaTahu);
    return static_cast<int32_t>(std::clamp<int64_t>(rozdiel, -ISTA_VYHRA / 2, ISTA_VYHRA / 2));
}

int32_t OhodnotListok(const TDoska& Doska, bool NaTahu) {
    // The side to move plays first: its own cells count a quarter more. At 0.2 s a move against the
    // baseline this scored 60.3 % of 720 games against 54.0 % of 960 without; a half more 55.8 % of
    // 240, an eighth more 57.7 % of 480.
    const int64_t rozdiel = Doska.Suma(NaTahu) * 5 / 4 - Doska.Suma(!NaTahu);
    return static_cast<int32_t>(std::clamp<int64_t>(rozdiel, -ISTA_VYHRA / 2, ISTA_VYHRA / 2));
}

int32_t Naliehavost(const TDoska& Doska, bool Strana, int32_t I) {
    // Building counts a little more than blocking: of two cells worth alike, the own one gains a tempo.
    return Doska.Hodnota(Strana, I) * 5 / 4 + Doska.Hodnota(!Strana, I);
}
