#pragma once
// The texts of the game protocol and their small parsers, as both the connection and the main window
// read them. Everything here takes what a peer sent, so nothing here trusts its input.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Every message begins with its five-character tag.
inline bool ZacinaNa(std::string_view Text, std::string_view Zaciatok) {
    return Text.substr(0, Zaciatok.size()) == Zaciatok;
}

// A peer's dialog makes nicknames of at most 20 characters; a peer's nickname is kept to that bound,
// cut between characters, so every nickname a dialog can make arrives whole.
inline constexpr std::size_t MAX_NICK_ZNAKOV = 20;
std::string OrezNick(const std::string& Nick);

// The typing label names at most the first 15 characters of the peer's nickname.
inline constexpr std::size_t PISE_ZNAKOV = 15;
std::string NickNaStitok(const std::string& Nick);

// A whole decimal number of at most three digits: a move's coordinate is a byte.
std::optional<int32_t> CeleCislo(std::string_view Text);

// The column before and the row after the first ":" of a move.
std::optional<int32_t> NajdiTahX(const std::string& S);
std::optional<int32_t> NajdiTahY(const std::string& S);

// A start action is "*", a size index 0..2 and a mode "0" or "1".
bool PlatnyStart(const std::string& G);
