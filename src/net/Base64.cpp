#include "net/Base64.h"

#include <array>

namespace base64 {

namespace {

constexpr char ABECEDA[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> vytvorTabulku() {
    std::array<int8_t, 256> t{};
    for (auto& v : t) v = -1;
    for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(ABECEDA[i])] = static_cast<int8_t>(i);
    return t;
}

constexpr std::array<int8_t, 256> TABULKA = vytvorTabulku();

} // namespace

int Hodnota(char c) {
    return TABULKA[static_cast<unsigned char>(c)];
}

Skupina Druh(const char* s) {
    if (Hodnota(s[0]) < 0 || Hodnota(s[1]) < 0) return Skupina::Chybna;
    if (s[2] == '=') return Skupina::Jeden;
    if (Hodnota(s[2]) < 0) return Skupina::Chybna;
    if (s[3] == '=') return Skupina::Dva;
    return Hodnota(s[3]) < 0 ? Skupina::Chybna : Skupina::Plna;
}

std::string Zakoduj(std::string_view Bajty) {
    std::string out;
    out.reserve((Bajty.size() + 2) / 3 * 4);
    std::size_t i = 0;
    auto b = [&](std::size_t k) { return static_cast<uint32_t>(static_cast<unsigned char>(Bajty[k])); };
    for (; i + 3 <= Bajty.size(); i += 3) {
        const uint32_t v = b(i) << 16 | b(i + 1) << 8 | b(i + 2);
        out += ABECEDA[v >> 18];
        out += ABECEDA[(v >> 12) & 63];
        out += ABECEDA[(v >> 6) & 63];
        out += ABECEDA[v & 63];
    }
    const std::size_t zvysok = Bajty.size() - i;
    if (zvysok == 1) {
        const uint32_t v = b(i) << 16;
        out += ABECEDA[v >> 18];
        out += ABECEDA[(v >> 12) & 63];
        out += "==";
    } else if (zvysok == 2) {
        const uint32_t v = b(i) << 16 | b(i + 1) << 8;
        out += ABECEDA[v >> 18];
        out += ABECEDA[(v >> 12) & 63];
        out += ABECEDA[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

std::string Dekoduj(std::string_view Text) {
    std::string out;
    out.reserve(Text.size() / 4 * 3);
    for (std::size_t i = 0; i + 4 <= Text.size(); i += 4) {
        const char* s = Text.data() + i;
        const Skupina druh = Druh(s);
        if (druh == Skupina::Chybna) break;
        const uint32_t v = static_cast<uint32_t>(Hodnota(s[0])) << 18 |
                           static_cast<uint32_t>(Hodnota(s[1])) << 12 |
                           (druh == Skupina::Jeden ? 0u : static_cast<uint32_t>(Hodnota(s[2])) << 6) |
                           (druh == Skupina::Plna ? static_cast<uint32_t>(Hodnota(s[3])) : 0u);
        out += static_cast<char>(v >> 16);
        if (druh != Skupina::Jeden) out += static_cast<char>((v >> 8) & 0xFF);
        if (druh == Skupina::Plna) out += static_cast<char>(v & 0xFF);
    }
    return out;
}

} // namespace base64
