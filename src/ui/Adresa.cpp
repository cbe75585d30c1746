#include "ui/Adresa.h"

#include <charconv>

namespace {
std::string BezMedzier(const std::string& text) {
    const size_t zaciatok = text.find_first_not_of(' ');
    if (zaciatok == std::string::npos) return {};
    return text.substr(zaciatok, text.find_last_not_of(' ') - zaciatok + 1);
}
} // namespace

std::optional<std::string> OverIpAdresu(const std::string& text) {
    std::string skupiny[4];
    size_t od = 0;
    for (int i = 0; i < 3; ++i) {
        const size_t bodka = text.find('.', od);
        if (bodka == std::string::npos) return std::nullopt;
        skupiny[i] = text.substr(od, bodka - od);
        od = bodka + 1;
    }
    skupiny[3] = text.substr(od);
    std::string adresa;
    for (int i = 0; i < 4; ++i) {
        const std::string skupina = BezMedzier(skupiny[i]);
        if (skupina.empty()) return std::nullopt;
        unsigned hodnota = 0;
        for (char c : skupina) {
            if (c < '0' || c > '9') return std::nullopt;
            hodnota = hodnota * 10 + static_cast<unsigned>(c - '0');
            if (hodnota > 255) return std::nullopt;
        }
        adresa += (i ? "." : "") + std::to_string(hodnota);
    }
    return adresa;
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
