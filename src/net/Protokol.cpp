#include "net/Protokol.h"

#include "base/Utf8.h"

std::string OrezNick(const std::string& Nick) {
    return OrezNaZnaky(Nick, MAX_NICK_ZNAKOV);
}

std::string NickNaStitok(const std::string& Nick) {
    return OrezNaZnaky(Nick, PISE_ZNAKOV);
}

std::optional<int32_t> CeleCislo(std::string_view Text) {
    if (Text.empty() || Text.size() > 3) return std::nullopt;
    int32_t hodnota = 0;
    for (char c : Text) {
        if (c < '0' || c > '9') return std::nullopt;
        hodnota = hodnota * 10 + (c - '0');
    }
    return hodnota;
}

std::optional<int32_t> NajdiTahX(const std::string& S) {
    const size_t dvojbodka = S.find(':');
    if (dvojbodka == std::string::npos) return std::nullopt;
    return CeleCislo(std::string_view(S).substr(0, dvojbodka));
}

std::optional<int32_t> NajdiTahY(const std::string& S) {
    const size_t dvojbodka = S.find(':');
    if (dvojbodka == std::string::npos) return std::nullopt;
    return CeleCislo(std::string_view(S).substr(dvojbodka + 1));
}

bool PlatnyStart(const std::string& G) {
    return G.size() >= 3 && G[0] == '*' && G[1] >= '0' && G[1] <= '2' && (G[2] == '0' || G[2] == '1');
}
