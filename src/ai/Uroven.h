#pragma once
// The levels of the computer opponent, weakest first. Bezny is the pattern scorer of AIUnit, the default.

#include <cstdint>

enum class TUroven : uint8_t { Zaciatocnik = 0, Bezny = 1, Majster = 2 };
