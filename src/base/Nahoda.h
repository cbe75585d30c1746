#pragma once
// The program's one pseudo-random generator: the drawing wobble and the animation delays draw from it.

#include <cstdint>

namespace nahoda {
// A uniformly distributed integer 0 .. rozsah - 1 (0 when rozsah <= 1). Seeds itself from the
// millisecond tick counter on first use unless Nasej came first.
int32_t Random(int32_t rozsah);
// Seeds the generator; tests use it to make drawing repeatable.
void Nasej(uint32_t semienko);
} // namespace nahoda
