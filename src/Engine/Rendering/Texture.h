#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// One pixel or vertex colour, premultiplied by its alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// An image in memory, top row first. The renderer keeps a copy for as long as the texture lives.
struct Texture {
    IntVec2 size{0};
    /// All rows, or only the top ones: those that it does not hold are blank and never shown.
    std::vector<Pixel> pixels;
    /// Raise it after changing the pixels, so that the renderer fetches them again.
    std::uint32_t revision = 0;
    /// The rows from x up to y hold all that differs from the revision before. Empty when any row may. At revision 1,
    /// the rows outside them are blank and never shown, so a renderer seeing the texture first need not fetch them.
    IntVec2 changedRows{0};
    /// Whether coordinates outside 0..1 repeat the image instead of stretching its edge.
    bool repeats = false;
};

} // namespace Engine
