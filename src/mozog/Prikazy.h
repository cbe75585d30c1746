#pragma once
// The lines of the engine protocol: the commands a manager sends a brain and the answers a brain
// gives. Each direction is read and written from one table, so both sides spell every keyword
// alike. Everything read here came from another program: nothing here trusts its input.

#include "base/Typy.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

enum class TDruhPrikazu : uint8_t {
    Start,
    RectStart,
    Restart,
    Begin,
    Turn,
    Board,
    Done,
    Info,
    End,
    About,
    Takeback,
    Play,
    Stop,    // YXSTOP: the move now, the best found so far
    Policko, // "x,y,field": a line between BOARD and DONE
    Neznamy, // a first word that is no command
    Zly,     // a command whose parameters do not parse
};

struct TPrikaz {
    TDruhPrikazu Druh = TDruhPrikazu::Neznamy;
    // START: the size; RECTSTART: width, height; TURN, TAKEBACK, PLAY: x, y; Policko: x, y, field.
    std::array<int32_t, 3> Cisla{};
    // INFO: the key in lower case and its value as sent; Hodnota holds the value of a numeric key.
    std::string Kluc;
    std::string Text; // INFO: the value; Neznamy: the word; Zly: what is wrong
    int64_t Hodnota = 0;
    friend bool operator==(const TPrikaz&, const TPrikaz&) = default;
};

// The field of a BOARD line, as the brain sees it: its own stone, the opponent's, or a cell of a
// scored five where play goes on after it, which nobody may take.
inline constexpr int32_t POLE_VLASTNY = 1, POLE_SUPEROV = 2, POLE_ZABLOKOVANE = 3;

// The INFO keys whose value is a whole number; others (evaluate, folder, any new one) keep text.
bool CiselnyKluc(std::string_view Kluc);

// A line without its end. Keywords in any case; spaces around numbers and commas are allowed;
// numbers are decimal, at most 9 digits (INFO values 18 and a sign).
TPrikaz ParsujPrikaz(std::string_view Riadok);
// The command a line's first word names, whatever its parameters (Neznamy for none): what a line
// that does not parse, or was cut at the bound, meant to be.
TDruhPrikazu PrikazRiadku(std::string_view Riadok);
// The line that ParsujPrikaz reads back as P (for the commands a manager sends).
std::string ZapisPrikaz(const TPrikaz& P);

enum class TDruhOdpovede : uint8_t { Tah, Ok, Error, Unknown, Message, Debug, Suggest, Nezmysel };

struct TOdpoved {
    TDruhOdpovede Druh = TDruhOdpovede::Nezmysel;
    POINT Tah{}; // Tah, Suggest
    std::string Text;
    friend bool operator==(const TOdpoved&, const TOdpoved&) = default;
};

// Texts in written answers are kept to this many bytes, control characters made spaces.
inline constexpr std::size_t MAX_TEXT_ODPOVEDE = 200;
std::string CistyText(std::string_view Text);

// A brain's line: "x,y", or a keyword and its text.
TOdpoved ParsujOdpoved(std::string_view Riadok);
std::string ZapisOdpoved(const TOdpoved& O);
