#include "partia/Pozicia.h"

#include "base/Utf8.h"
#include "partia/Partia.h"

namespace partia {
namespace {

bool Oddelovac(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',' || c == ';';
}
bool Pismeno(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool Cifra(char c) {
    return c >= '0' && c <= '9';
}

// What the message shows of a text that is no move: up to the next separator, a few characters at most
// and none of them a control one.
std::string Ukazka(std::string_view zvysok) {
    std::string u;
    for (char c : zvysok.substr(0, 64)) {
        if (Oddelovac(c)) break;
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) u.push_back(c);
    }
    // Bytes that are no UTF-8 could make one "character" of any length.
    return OrezNaBajty(OrezNaZnaky(u, 10), 40);
}

} // namespace

std::string NazovStlpca(int32_t X) {
    std::string nazov;
    // Bijective base 26: after "z" comes "aa".
    for (int64_t n = int64_t{X} + 1; n > 0; n = (n - 1) / 26)
        nazov.insert(nazov.begin(), static_cast<char>('a' + (n - 1) % 26));
    return nazov;
}

std::string ZapisPoziciu(std::span<const POINT> Tahy) {
    std::string text;
    for (const POINT& t : Tahy) text += NazovStlpca(t.X) + std::to_string(t.Y + 1);
    return text;
}

std::variant<std::vector<POINT>, TChybaPozicie> CitajPoziciu(std::string_view Text, int32_t Stlpcov,
                                                             int32_t Riadkov) {
    if (Text.size() > NAJDLHSIA_POZICIA) return TChybaPozicie{TChybaPozicie::TDruh::PrilisDlha, 0, {}};
    std::vector<POINT> tahy;
    TObsadenie obsadenie(Stlpcov, Riadkov);
    size_t i = 0;
    for (;;) {
        while (i < Text.size() && Oddelovac(Text[i])) ++i;
        if (i == Text.size()) break;
        const size_t zaciatok = i, cislo = tahy.size() + 1;
        // Three letters and four digits reach past any board there is; more would only overflow.
        int64_t stlpec = 0;
        size_t pismen = 0;
        for (; i < Text.size() && Pismeno(Text[i]) && pismen < 3; ++i, ++pismen)
            stlpec = stlpec * 26 + ((Text[i] | 0x20) - 'a' + 1);
        const size_t cifry = i;
        while (i < Text.size() && Cifra(Text[i]) && i - cifry < 4) ++i;
        // Whatever follows the digits begins the next move, or is no move itself.
        const bool dobry =
            pismen > 0 && i > cifry && Text[cifry] != '0' && (i == Text.size() || !Cifra(Text[i]));
        if (!dobry)
            return TChybaPozicie{TChybaPozicie::TDruh::ZlyZapis, cislo, Ukazka(Text.substr(zaciatok))};
        int64_t riadok = 0;
        for (size_t c = cifry; c < i; ++c) riadok = riadok * 10 + (Text[c] - '0');
        const std::string zapis(Text.substr(zaciatok, i - zaciatok));
        switch (obsadenie.Poloz(stlpec - 1, riadok - 1)) {
        case TObsadenie::TPolozenie::MimoPlochy:
            return TChybaPozicie{TChybaPozicie::TDruh::MimoPlochy, cislo, zapis};
        case TObsadenie::TPolozenie::Obsadene:
            return TChybaPozicie{TChybaPozicie::TDruh::Obsadene, cislo, zapis};
        case TObsadenie::TPolozenie::Polozeny:
            break;
        }
        tahy.push_back({static_cast<int32_t>(stlpec - 1), static_cast<int32_t>(riadok - 1)});
    }
    if (tahy.empty()) return TChybaPozicie{TChybaPozicie::TDruh::Prazdna, 0, {}};
    return tahy;
}

} // namespace partia
