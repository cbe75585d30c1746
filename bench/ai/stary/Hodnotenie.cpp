#include "stary/Hodnotenie.h"

#include "stary/Doska.h"

#include <algorithm>

namespace stary {

int32_t Ohodnot(const TDoska& Doska, bool NaTahu) {
    const int64_t rozdiel = Doska.Suma(NaTahu) - Doska.Suma(!NaTahu);
    return static_cast<int32_t>(std::clamp<int64_t>(rozdiel, -ISTA_VYHRA / 2, ISTA_VYHRA / 2));
}

int32_t Naliehavost(const TDoska& Doska, bool Strana, int32_t I) {
    // Building counts a little more than blocking: of two cells worth alike, the own one gains a tempo.
    return Doska.Hodnota(Strana, I) * 5 / 4 + Doska.Hodnota(!Strana, I);
}

} // namespace stary
