#pragma once
// The texts of the game protocol, as both the connection and the main window read them.

#include <string_view>

// Every message begins with its five-character tag.
inline bool ZacinaNa(std::string_view Text, std::string_view Zaciatok) {
    return Text.substr(0, Zaciatok.size()) == Zaciatok;
}
