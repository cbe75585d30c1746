#include "ai/Pozicia.h"

#include <stdexcept>
#include <string>

TPozicia::TPozicia(uint8_t VelX, uint8_t VelY) : VelX(VelX), VelY(VelY) {
    if (VelX == 0 || VelY == 0 || VelX > MAX_ROZMER || VelY > MAX_ROZMER)
        throw std::out_of_range("rozmery pozicie mimo rozsahu: " + std::to_string(VelX) + "x" +
                                std::to_string(VelY));
    Policka.assign(static_cast<size_t>(VelX) * VelY, TObsah::Prazdne);
}

namespace {
void OverPolicko(const TPozicia& p, int32_t X, int32_t Y) {
    if (!p.NaPloche(X, Y))
        throw std::out_of_range("policko mimo pozicie: " + std::to_string(X) + ":" + std::to_string(Y));
}
} // namespace

TObsah TPozicia::Na(int32_t X, int32_t Y) const {
    OverPolicko(*this, X, Y);
    return Policka[static_cast<size_t>(X) * VelY + static_cast<size_t>(Y)];
}

void TPozicia::Poloz(int32_t X, int32_t Y, TObsah O) {
    OverPolicko(*this, X, Y);
    Policka[static_cast<size_t>(X) * VelY + static_cast<size_t>(Y)] = O;
}

int32_t TPozicia::PocetKamenov() const {
    int32_t n = 0;
    for (TObsah o : Policka) n += (o == TObsah::Krizik || o == TObsah::Kruzok) ? 1 : 0;
    return n;
}

pravidla::TRozhodca TPozicia::Rozhodca() const {
    pravidla::TRozhodca r(VelX, VelY);
    for (int32_t x = 0; x < VelX; ++x)
        for (int32_t y = 0; y < VelY; ++y) switch (Na(x, y)) {
            case TObsah::Prazdne:
                break;
            case TObsah::Krizik:
                r.Nastav(x, y, pravidla::KRIZIK);
                break;
            case TObsah::Kruzok:
                r.Nastav(x, y, pravidla::KRUZOK);
                break;
            case TObsah::Zablokovane:
                r.Nastav(x, y, pravidla::STENA);
                break;
            }
    return r;
}
