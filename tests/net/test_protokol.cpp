// The small parsers of the game protocol: moves, start actions, and the nickname bounds. Everything
// they read came from a peer.

#include "net/Protokol.h"

#include <gtest/gtest.h>

TEST(Protokol, MovesAreTwoDecimalBytesAroundTheFirstColon) {
    struct Pripad {
        const char* text;
        std::optional<int32_t> x, y;
    };
    const Pripad pripady[] = {
        {"0:0", 0, 0},
        {"12:3", 12, 3},
        {"255:255", 255, 255},
        {"007:010", 7, 10}, // a leading zero is still the same number
        {"1:2:3", 1, std::nullopt},
        {"3:", 3, std::nullopt},
        {":3", std::nullopt, 3},
        {"3", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"-1:2", std::nullopt, 2},
        {"+1:2", std::nullopt, 2},
        {" 4:4", std::nullopt, 4},
        {"4 :4", std::nullopt, 4},
        {"4:4 ", 4, std::nullopt},
        {"1000:1", std::nullopt, 1}, // four digits: no byte
        {"99999999999:1", std::nullopt, 1},
        {"a:b", std::nullopt, std::nullopt},
        {"1\xC3\xA1:2", std::nullopt, 2},
    };
    for (const Pripad& p : pripady) {
        EXPECT_EQ(NajdiTahX(p.text), p.x) << p.text;
        EXPECT_EQ(NajdiTahY(p.text), p.y) << p.text;
    }
    // Three digits pass; whether 256..999 fit the board is the board's question.
    EXPECT_EQ(CeleCislo("999"), 999);
}

TEST(Protokol, StartActionsNameASizeAndAMode) {
    for (const char* dobra : {"*00", "*01", "*10", "*21", "*21x"}) EXPECT_TRUE(PlatnyStart(dobra)) << dobra;
    for (const char* zla : {"*", "*1", "*31", "*1x", "*/1", "#11", "", "**1", "*-1"})
        EXPECT_FALSE(PlatnyStart(zla)) << zla;
}

TEST(Protokol, NicknamesAreBoundInCharactersNeverSplittingOne) {
    struct Pripad {
        std::string nick, ulozeny, naStitku;
    };
    const std::string emoji = "\xF0\x9F\x98\x80"; // one character of four bytes
    std::string dvadsatEmoji, patnastEmoji;
    for (int i = 0; i < 20; ++i) dvadsatEmoji += emoji;
    for (int i = 0; i < 15; ++i) patnastEmoji += emoji;
    const Pripad pripady[] = {
        // 18 characters, 23 bytes: whole, as a peer's dialog makes it.
        {"Ďalší_Protihráč_X1", "Ďalší_Protihráč_X1", "Ďalší_Protihráč"},
        {"ŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽ", "ŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽ", "ŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽ"},
        {"ŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽ", "ŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽ", "ŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽ"},
        {dvadsatEmoji + "x", dvadsatEmoji, patnastEmoji},
        {std::string(5000, 'a'), std::string(20, 'a'), std::string(15, 'a')},
        {"Jana", "Jana", "Jana"},
        {"", "", ""},
    };
    for (const Pripad& p : pripady) {
        EXPECT_EQ(OrezNick(p.nick), p.ulozeny) << p.nick;
        EXPECT_EQ(NickNaStitok(p.nick), p.naStitku) << p.nick;
    }
}
