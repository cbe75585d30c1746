#pragma once
// The game code of a private game: made by the host for one server, typed by the friend. Ten
// characters of an alphabet of 32 (50 bits), written in two groups of five, `K7QF2-M9D4X`.
// The alphabet leaves out what reads as something else: 0 and O, 1 and I. Typing is
// case-insensitive and spaces and dashes are ignored.

#include <optional>
#include <string>
#include <string_view>

inline constexpr std::string_view ABECEDA_KODU = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
inline constexpr std::size_t DLZKA_KODU = 10;

// A fresh code from libgcrypt's strong random source, in its canonical form (ten characters, no dash).
std::string NovyKod();
// The canonical form of what was typed; nullopt when it is not ten characters of the alphabet.
std::optional<std::string> NormalizujKod(std::string_view Text);
// The canonical code as people read it: two groups of five joined by a dash.
std::string NapisKod(std::string_view Kod);

// What the host's line for the friend holds: "address:port code", as the server dialog shows it.
struct TPozvanka {
    std::string Adresa;
    std::string Port;
    std::string Kod; // canonical
};
std::string NapisPozvanku(const TPozvanka& Pozvanka);
// The host's whole line as pasted: an IPv4 address, ":", the port, then the code (spaces and dashes
// inside it ignored); spaces around the parts are ignored. nullopt for anything else.
std::optional<TPozvanka> CitajPozvanku(std::string_view Text);
