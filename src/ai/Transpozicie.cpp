#include "ai/Transpozicie.h"

#include <algorithm>

TTabulka::TTabulka(size_t Bajtov)
    : Pocet(std::clamp<size_t>(Bajtov / sizeof(TMiesto), 1, size_t{1} << 31)), Miesta(new TMiesto[Pocet]) {}

void TTabulka::Uloz(uint64_t Kluc, int32_t Hodnota, int32_t Tah, int32_t Hlbka, TTyp Typ) {
    TMiesto& m = Miesta[Miesto(Kluc)];
    const uint64_t data = m.Data.load(std::memory_order_relaxed);
    const uint64_t kluc = m.Kluc.load(std::memory_order_relaxed) ^ data;
    const TZaznam z = Rozbal(kluc, data);
    const uint8_t vek = Vek.load(std::memory_order_relaxed);
    const bool staryVek = (z.TypAVek >> 2) != vek;
    // A deeper result of this search keeps its slot against a shallower one of another position;
    // a result of an earlier search, or of the same position, always gives way.
    if (z.Kluc != Kluc && !staryVek && z.Hlbka > Hlbka) return;
    // The same position searched no deeper keeps the move it had when this store knows none.
    TZaznam n;
    n.Hodnota = Hodnota;
    n.Tah = (Tah < 0 && z.Kluc == Kluc) ? z.Tah : static_cast<int16_t>(Tah);
    n.Hlbka = static_cast<int8_t>(std::clamp(Hlbka, -128, 127));
    n.TypAVek = static_cast<uint8_t>((vek << 2) | Typ);
    const uint64_t nove = Zbal(n);
    m.Data.store(nove, std::memory_order_relaxed);
    m.Kluc.store(Kluc ^ nove, std::memory_order_relaxed);
}

void TTabulka::Vycisti() {
    for (size_t i = 0; i < Pocet; ++i) {
        Miesta[i].Kluc.store(0, std::memory_order_relaxed);
        Miesta[i].Data.store(0, std::memory_order_relaxed);
    }
    Vek.store(0);
}
