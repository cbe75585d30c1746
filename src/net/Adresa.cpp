#include "net/Adresa.h"

#include <charconv>

namespace {
std::string_view BezMedzier(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}
} // namespace

std::optional<uint32_t> ParsujIPv4(std::string_view text) {
    uint32_t adresa = 0;
    for (int i = 0; i < 4; ++i) {
        std::string_view skupina = text;
        if (i < 3) {
            const size_t bodka = text.find('.');
            if (bodka == std::string_view::npos) return std::nullopt;
            skupina = text.substr(0, bodka);
            text.remove_prefix(bodka + 1);
        }
        skupina = BezMedzier(skupina);
        if (skupina.empty()) return std::nullopt;
        unsigned hodnota = 0;
        for (char c : skupina) {
            if (c < '0' || c > '9') return std::nullopt;
            hodnota = hodnota * 10 + static_cast<unsigned>(c - '0');
            if (hodnota > 255) return std::nullopt;
        }
        adresa = adresa << 8 | hodnota;
    }
    return adresa;
}

std::optional<std::string> OverIpAdresu(std::string_view text) {
    const std::optional<uint32_t> adresa = ParsujIPv4(text);
    if (!adresa) return std::nullopt;
    std::string bodkovo;
    for (int posun = 24; posun >= 0; posun -= 8)
        bodkovo += (posun < 24 ? "." : "") + std::to_string(*adresa >> posun & 0xFF);
    return bodkovo;
}

std::optional<long long> PrevedPort(const std::string& text) {
    long long hodnota = 0;
    const char* koniec = text.data() + text.size();
    const char* zaciatok = text.data();
    if (zaciatok != koniec && *zaciatok == '+') ++zaciatok;
    auto [p, chyba] = std::from_chars(zaciatok, koniec, hodnota);
    if (chyba != std::errc() || p != koniec || zaciatok == koniec) return std::nullopt;
    return hodnota;
}
