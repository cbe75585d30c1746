#include "base/Nahoda.h"

#include <chrono>
#include <random>

namespace nahoda {
namespace {
std::mt19937& Generator() {
    static std::mt19937 generator([] {
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
        return static_cast<uint32_t>(ms.count());
    }());
    return generator;
}
} // namespace

int32_t Random(int32_t rozsah) {
    if (rozsah <= 1) return 0;
    std::uniform_int_distribution<int32_t> rozdelenie(0, rozsah - 1);
    return rozdelenie(Generator());
}

void Nasej(uint32_t semienko) {
    Generator().seed(semienko);
}
} // namespace nahoda
