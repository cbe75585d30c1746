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
