#include "partia/Partia.h"

#include "base/Utf8.h"

#include <algorithm>

namespace partia {

TObsadenie::TObsadenie(int32_t Stlpcov, int32_t Riadkov)
    : FStlpcov(Stlpcov), FRiadkov(Riadkov),
      Obsadene(static_cast<size_t>(std::max(Stlpcov, 0)) * static_cast<size_t>(std::max(Riadkov, 0))) {}

TObsadenie::TPolozenie TObsadenie::Poloz(int64_t X, int64_t Y) {
    if (X < 0 || Y < 0 || X >= FStlpcov || Y >= FRiadkov) return TPolozenie::MimoPlochy;
    const size_t i = static_cast<size_t>(X) * static_cast<size_t>(FRiadkov) + static_cast<size_t>(Y);
    if (Obsadene[i]) return TPolozenie::Obsadene;
    Obsadene[i] = true;
    return TPolozenie::Polozeny;
}

std::string UpravMeno(const std::string& Meno) {
    std::string m;
    for (char c : Meno) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) continue;
        m.push_back(c == ',' ? ' ' : c);
    }
    auto orez = [](std::string& s) {
        const size_t od = s.find_first_not_of(' ');
        if (od == std::string::npos) return s.clear();
        s = s.substr(od, s.find_last_not_of(' ') - od + 1);
    };
    orez(m);
    m = OrezNaBajty(m, NAJDLHSIE_MENO);
    orez(m);
    return m;
}

} // namespace partia
