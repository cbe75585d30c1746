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

// Per thread, so that a test drawing random bytes on another thread never lands in a symbol's record.
thread_local TNahravka* Nahravka = nullptr;
thread_local TPrehravka* Prehravka = nullptr;

int32_t Vyzrebuj(int32_t rozsah) {
    std::uniform_int_distribution<int32_t> rozdelenie(0, rozsah - 1);
    return rozdelenie(Generator());
}
} // namespace

int32_t Random(int32_t rozsah) {
    // Nothing is drawn for an empty range, so nothing is recorded or taken from a record either.
    if (rozsah <= 1) return 0;
    int32_t hodnota;
    TPrehravka* p = Prehravka;
    if (p && p->Dalsia < p->Zdroj.size() && p->Zdroj[p->Dalsia] >= 0 && p->Zdroj[p->Dalsia] < rozsah) {
        hodnota = p->Zdroj[p->Dalsia++];
    } else {
        if (p) {
            p->Odbocila = true;
            // The rest of a record that no longer matches would only be misread.
            p->Dalsia = p->Zdroj.size();
        }
        hodnota = Vyzrebuj(rozsah);
    }
    if (Nahravka) Nahravka->Ciel.push_back(hodnota);
    return hodnota;
}

void Nasej(uint32_t semienko) {
    Generator().seed(semienko);
}

TNahravka::TNahravka(std::vector<int32_t>& Hodnoty) : Ciel(Hodnoty), Predosla(Nahravka) {
    Nahravka = this;
}
TNahravka::~TNahravka() {
    Nahravka = Predosla;
}

TPrehravka::TPrehravka(const std::vector<int32_t>& Hodnoty) : Zdroj(Hodnoty), Predosla(Prehravka) {
    Prehravka = this;
}
TPrehravka::~TPrehravka() {
    Prehravka = Predosla;
}
} // namespace nahoda
