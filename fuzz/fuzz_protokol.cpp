// The game protocol's small parsers against arbitrary text, as a peer may send it: moves, start
// actions, and the cutting of nicknames and labels, which must never split a UTF-8 character nor
// exceed its limit, and must keep all it can.

#include "Kontrola.h"

#include "base/Utf8.h"
#include "net/Protokol.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

bool Pokracovanie(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Whether Text is whole characters: every lead byte followed by as many continuation bytes as it
// announces. Only the structure, which is what cutting may break.
bool CeleZnaky(std::string_view Text) {
    for (size_t i = 0; i < Text.size();) {
        const unsigned char c = static_cast<unsigned char>(Text[i]);
        const size_t dlzka = c < 0x80 ? 1 : c >= 0xF0 && c < 0xF8 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
        if (dlzka == 0 || i + dlzka > Text.size()) return false;
        for (size_t k = 1; k < dlzka; ++k)
            if (!Pokracovanie(static_cast<unsigned char>(Text[i + k]))) return false;
        i += dlzka;
    }
    return true;
}

// Characters as the cutting counts them: a byte that is not a continuation byte starts one, and so
// does a stray continuation byte at the very start.
size_t PocetZnakov(std::string_view Text) {
    size_t n = 0;
    for (size_t i = 0; i < Text.size(); ++i)
        n += i == 0 || !Pokracovanie(static_cast<unsigned char>(Text[i]));
    return n;
}

// Cut to at most Znakov characters: a beginning of Text, ending between characters, and all of Text
// when it has no more characters than that.
void OverOrezNaZnaky(const std::string& Text, const std::string& Orez, size_t Znakov) {
    KONTROLA(Text.compare(0, Orez.size(), Orez) == 0);
    KONTROLA(PocetZnakov(Orez) <= Znakov);
    KONTROLA(Orez.empty() || Orez.size() == Text.size() ||
             !Pokracovanie(static_cast<unsigned char>(Text[Orez.size()])));
    KONTROLA(Orez.size() == Text.size() || PocetZnakov(Orez) == Znakov);
    if (CeleZnaky(Text)) KONTROLA(CeleZnaky(Orez));
}

// Cut to at most Limit bytes: a beginning of Text; from a text of whole characters, whole characters,
// losing at most the three bytes of a character that did not fit.
void OverOrezNaBajty(const std::string& Text, const std::string& Orez, size_t Limit) {
    KONTROLA(Text.compare(0, Orez.size(), Orez) == 0);
    KONTROLA(Orez.size() <= Limit);
    KONTROLA(Orez.size() == Text.size() || Orez.size() + 3 >= Limit);
    if (CeleZnaky(Text)) KONTROLA(CeleZnaky(Orez));
}

bool Cislice(std::string_view Text) {
    if (Text.empty() || Text.size() > 3) return false;
    for (char c : Text)
        if (c < '0' || c > '9') return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::string S(reinterpret_cast<const char*>(Data), Size);

    // A move is read only as whole numbers of at most three digits either side of the first ":",
    // and a move written back in decimal reads the same.
    const auto x = NajdiTahX(S), y = NajdiTahY(S);
    const size_t dvojbodka = S.find(':');
    KONTROLA(x.has_value() ==
             (dvojbodka != std::string::npos && Cislice(std::string_view(S).substr(0, dvojbodka))));
    KONTROLA(y.has_value() ==
             (dvojbodka != std::string::npos && Cislice(std::string_view(S).substr(dvojbodka + 1))));
    if (x && y) {
        KONTROLA(*x >= 0 && *x <= 999 && *y >= 0 && *y <= 999);
        const std::string zapis = std::to_string(*x) + ":" + std::to_string(*y);
        KONTROLA(NajdiTahX(zapis) == x && NajdiTahY(zapis) == y);
    }

    // A start action that is taken names one of the three boards and a mode.
    if (PlatnyStart(S))
        KONTROLA(S.size() >= 3 && S[0] == '*' && S[1] >= '0' && S[1] <= '2' && (S[2] == '0' || S[2] == '1'));

    // A peer's nickname, the typing label, and cutting to any limit the first byte names.
    OverOrezNaZnaky(S, OrezNick(S), MAX_NICK_ZNAKOV);
    OverOrezNaZnaky(S, NickNaStitok(S), PISE_ZNAKOV);
    const size_t limit = Size > 0 ? static_cast<unsigned char>(Data[0]) % 64 : 0;
    OverOrezNaZnaky(S, OrezNaZnaky(S, limit), limit);
    OverOrezNaBajty(S, OrezNaBajty(S, limit), limit);
    return 0;
}
