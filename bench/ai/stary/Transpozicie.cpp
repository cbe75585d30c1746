#include "stary/Transpozicie.h"

#include <algorithm>

namespace stary {

TTabulka::TTabulka(size_t Bajtov) {
    Zaznamy.assign(std::clamp<size_t>(Bajtov / sizeof(TZaznam), 1, size_t{1} << 31), TZaznam{});
}

void TTabulka::Uloz(uint64_t Kluc, int32_t Hodnota, int32_t Tah, int32_t Hlbka, TTyp Typ) {
    TZaznam& z = Zaznamy[Miesto(Kluc)];
    const bool staryVek = (z.TypAVek >> 2) != Vek;
    // A deeper result of this search keeps its slot against a shallower one of another position;
    // a result of an earlier search, or of the same position, always gives way.
    if (z.Kluc != Kluc && !staryVek && z.Hlbka > Hlbka) return;
    // The same position searched no deeper keeps the move it had when this store knows none.
    const int16_t tah = (Tah < 0 && z.Kluc == Kluc) ? z.Tah : static_cast<int16_t>(Tah);
    z.Kluc = Kluc;
    z.Hodnota = Hodnota;
    z.Tah = tah;
    z.Hlbka = static_cast<int8_t>(std::clamp(Hlbka, -128, 127));
    z.TypAVek = static_cast<uint8_t>((Vek << 2) | Typ);
}

void TTabulka::Vycisti() {
    std::fill(Zaznamy.begin(), Zaznamy.end(), TZaznam{});
    Vek = 0;
}

} // namespace stary
