#pragma once
// Cutting texts that came from a user or a peer without splitting a UTF-8 character.

#include <string>

// The first `znakov` characters of Text (a character being a lead byte with its continuation bytes).
inline std::string OrezNaZnaky(const std::string& Text, size_t znakov) {
    size_t i = 0;
    for (size_t n = 0; i < Text.size(); ++n) {
        if (n == znakov) break;
        ++i;
        while (i < Text.size() && (static_cast<unsigned char>(Text[i]) & 0xC0) == 0x80) ++i;
    }
    return Text.substr(0, i);
}

// The longest beginning of Text of at most Limit bytes that does not split a UTF-8 character.
inline std::string OrezNaBajty(const std::string& Text, size_t Limit) {
    if (Text.size() <= Limit) return Text;
    auto pokracovanie = [&](size_t i) { return (static_cast<unsigned char>(Text[i]) & 0xC0) == 0x80; };
    // A character is at most four bytes: step back over the continuation bytes of the one cut
    // through, to its first byte, and drop it whole.
    size_t k = Limit;
    while (k > 0 && Limit - k < 3 && pokracovanie(k)) --k;
    if (k < Limit && static_cast<unsigned char>(Text[k]) >= 0xC0) return Text.substr(0, k);
    return Text.substr(0, Limit);
}
