#pragma once
// How one symbol was drawn, kept so that it can be drawn again pixel for pixel: the painter's two
// switches that choose its strokes, and every value its drawing drew from the generator, in order.

#include <cstdint>
#include <vector>

struct TKresba {
    // Drawn as an animation: its strokes are pixel steps and its ring a chain of dots.
    bool Animacia = true;
    // With the wobble: every end point (or the ring's radius) drew a shift.
    bool Krivost = true;
    std::vector<int32_t> Hodnoty;
    friend bool operator==(const TKresba&, const TKresba&) = default;
};
