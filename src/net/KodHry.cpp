#include "net/KodHry.h"

#include "net/Adresa.h"
#include "net/Sifra.h"

#include <gcrypt.h>

#include <array>
#include <cstdint>

std::string NovyKod() {
    ZaistiGcrypt();
    // 32 symbols: five bits of each random byte give every symbol the same chance.
    std::array<std::uint8_t, DLZKA_KODU> nahodne{};
    gcry_randomize(nahodne.data(), nahodne.size(), GCRY_STRONG_RANDOM);
    std::string kod;
    for (std::uint8_t b : nahodne) kod += ABECEDA_KODU[b & 31];
    Vymaz(nahodne.data(), nahodne.size());
    return kod;
}

std::optional<std::string> NormalizujKod(std::string_view Text) {
    // Built in the returned object: a moved-from copy would keep the code on the stack.
    std::optional<std::string> vysledok(std::in_place);
    std::string& kod = *vysledok;
    for (char c : Text) {
        if (c == ' ' || c == '-' || c == '\t') continue;
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (ABECEDA_KODU.find(c) == std::string_view::npos || kod.size() == DLZKA_KODU) {
            Vymaz(kod);
            return std::nullopt;
        }
        kod += c;
    }
    if (kod.size() != DLZKA_KODU) {
        Vymaz(kod);
        return std::nullopt;
    }
    return vysledok;
}

std::string NapisKod(std::string_view Kod) {
    if (Kod.size() != DLZKA_KODU) return std::string(Kod);
    return std::string(Kod.substr(0, 5)) + "-" + std::string(Kod.substr(5));
}

std::string NapisPozvanku(const TPozvanka& Pozvanka) {
    return Pozvanka.Adresa + ":" + Pozvanka.Port + " " + NapisKod(Pozvanka.Kod);
}

std::optional<TPozvanka> CitajPozvanku(std::string_view Text) {
    const std::size_t dvojbodka = Text.find(':');
    if (dvojbodka == std::string_view::npos) return std::nullopt;
    const std::optional<std::string> adresa = OverIpAdresu(Text.substr(0, dvojbodka));
    if (!adresa) return std::nullopt;
    std::string_view zvysok = Text.substr(dvojbodka + 1);
    while (!zvysok.empty() && zvysok.front() == ' ') zvysok.remove_prefix(1);
    std::size_t cifry = 0;
    while (cifry < zvysok.size() && cifry < 5 && zvysok[cifry] >= '0' && zvysok[cifry] <= '9') ++cifry;
    const std::string port(zvysok.substr(0, cifry));
    const std::optional<long long> cislo = PrevedPort(port);
    if (!cislo || !PortVRozsahu(*cislo)) return std::nullopt;
    zvysok.remove_prefix(cifry);
    // The code stands apart from the port, so that "7072 1" cannot be read as port 70721.
    if (zvysok.empty() || zvysok.front() != ' ') return std::nullopt;
    std::optional<std::string> kod = NormalizujKod(zvysok);
    if (!kod) return std::nullopt;
    std::optional<TPozvanka> pozvanka(std::in_place, *adresa, std::to_string(*cislo), *kod);
    Vymaz(*kod);
    return pozvanka;
}
