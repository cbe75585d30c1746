#include "settings/Doplnky.h"

#include "base/Subory.h"
#include "core/Hodiny.h"

#include <functional>
#include <optional>
#include <vector>

TDoplnky Doplnky;

namespace {

// A file we wrote is well under a kilobyte.
constexpr size_t NAJVACSI_SUBOR = 64 * 1024;

TSuborVolieb Subor(NAJVACSI_SUBOR);

struct TZaznam {
    const char* Kluc;
    std::function<std::string()> Hodnota;
    // False when the value does not fit the entry, which then keeps what it had.
    std::function<bool(const std::string&)> Nastav;
};

std::vector<TZaznam> Zaznamy() {
    auto prepinac = [](const char* kluc, bool TDoplnky::*pole) {
        return TZaznam{kluc, [pole] { return std::string(Doplnky.*pole ? "1" : "0"); },
                       [pole](const std::string& v) {
                           if (v != "0" && v != "1") return false;
                           Doplnky.*pole = v == "1";
                           return true;
                       }};
    };
    return {
        {"super", [] { return Doplnky.Super; },
         [](const std::string& v) {
             for (const char* uroven : {"zaciatocnik", "bezny", "majster", "iny"})
                 if (v == uroven) {
                     Doplnky.Super = v;
                     return true;
                 }
             return false;
         }},
        // A path with a line end cannot be written on one line; it is then not kept at all rather
        // than kept cut, which would name another file.
        {"cudzi_program",
         [] {
             return Doplnky.CudziProgram.find_first_of("\r\n") == std::string::npos ? Doplnky.CudziProgram
                                                                                    : std::string();
         },
         [](const std::string& v) {
             Doplnky.CudziProgram = v;
             return true;
         }},
        prepinac("cisla_tahov", &TDoplnky::CislaTahov),
        prepinac("posledny_tah", &TDoplnky::PoslednyTah),
        {"strana", [] { return std::string(Doplnky.HramZaX ? "x" : "o"); },
         [](const std::string& v) {
             if (v != "x" && v != "o") return false;
             Doplnky.HramZaX = v == "x";
             return true;
         }},
        {"hodiny", [] { return Doplnky.Hodiny; },
         [](const std::string& v) {
             if (!hodiny::Kontrola(v)) return false;
             Doplnky.Hodiny = v;
             return true;
         }},
        prepinac("suradnice", &TDoplnky::Suradnice),
        prepinac("verejni_hraci", &TDoplnky::VerejniHraci),
        prepinac("swap2", &TDoplnky::Swap2),
        {"pravidlo", [] { return std::string(pravidla::KlucPravidla(Doplnky.Pravidlo)); },
         [](const std::string& v) { return pravidla::PravidloZKluca(v, Doplnky.Pravidlo); }},
    };
}

// The value of the first line whose key is `kluc`, spaces around the "=" left out.
std::optional<std::string> Hodnota(const std::string& obsah, const std::string& kluc) {
    size_t zaciatok = 0;
    while (zaciatok < obsah.size()) {
        size_t koniec = obsah.find_first_of("\r\n", zaciatok);
        if (koniec == std::string::npos) koniec = obsah.size();
        const std::string riadok = obsah.substr(zaciatok, koniec - zaciatok);
        zaciatok = koniec + 1;
        const size_t rovna = riadok.find('=');
        if (rovna == std::string::npos) continue;
        const size_t k0 = riadok.find_first_not_of(' ');
        size_t k1 = riadok.find_last_not_of(' ', rovna == 0 ? 0 : rovna - 1);
        if (k0 >= rovna || k1 == std::string::npos) continue;
        if (riadok.compare(k0, k1 + 1 - k0, kluc) != 0) continue;
        size_t h = rovna + 1;
        if (h < riadok.size() && riadok[h] == ' ') ++h;
        return riadok.substr(h);
    }
    return std::nullopt;
}

} // namespace

bool NacitajDoplnky(const std::string& NazovSuboru) {
    std::string obsah;
    const TCitanie citanie = Subor.Nacitaj(NazovSuboru, obsah);
    if (citanie != TCitanie::Precitany) return citanie == TCitanie::NieJe;
    for (const TZaznam& z : Zaznamy())
        if (std::optional<std::string> v = Hodnota(obsah, z.Kluc)) z.Nastav(*v);
    return true;
}

bool UlozDoplnky(const std::string& NazovSuboru) {
    std::string obsah;
    for (const TZaznam& z : Zaznamy()) obsah += std::string(z.Kluc) + " = " + z.Hodnota() + "\n";
    return Subor.Uloz(NazovSuboru, obsah);
}
