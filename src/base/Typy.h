#pragma once
// Types and small helpers shared by every layer of the game.

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

// A colour laid out as 0x00BBGGRR: red in bits 0-7, green 8-15, blue 16-23.
using TFarba = uint32_t;

inline constexpr TFarba RGB(uint32_t r, uint32_t g, uint32_t b) {
    return r + 256 * g + 65536 * b;
}
inline constexpr uint32_t Cervena(TFarba f) {
    return f & 0xFF;
}
inline constexpr uint32_t Zelena(TFarba f) {
    return (f >> 8) & 0xFF;
}
inline constexpr uint32_t Modra(TFarba f) {
    return (f >> 16) & 0xFF;
}

// A cell or pixel position: X is the column, Y the row.
struct POINT {
    int32_t X = 0;
    int32_t Y = 0;
    friend bool operator==(const POINT&, const POINT&) = default;
};

// The two ends of a five, indexed 1 and 2 as the rules speak of them.
struct BODY {
    std::array<POINT, 2> Konce{};
    POINT& operator[](int i) { return Konce.at(static_cast<size_t>(i - 1)); }
    const POINT& operator[](int i) const { return Konce.at(static_cast<size_t>(i - 1)); }
    friend bool operator==(const BODY&, const BODY&) = default;
};

// A pair indexed by a side: [true] is X, [false] is O.
template <class T> struct PodlaStrany {
    std::array<T, 2> Hodnoty{};
    T& operator[](bool strana) { return Hodnoty[strana ? 1 : 0]; }
    const T& operator[](bool strana) const { return Hodnoty[strana ? 1 : 0]; }
};

// Values declared as bytes are checked, never clamped: a value outside 0..255 is a range error.
inline uint8_t NaBajt(int64_t hodnota, const char* co) {
    if (hodnota < 0 || hodnota > 255)
        throw std::out_of_range(std::string(co) + " mimo rozsahu 0..255: " + std::to_string(hodnota));
    return static_cast<uint8_t>(hodnota);
}
