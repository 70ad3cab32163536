#pragma once

#include "Engine/Rendering/Texture.h"

namespace Engine {

/// A freshly rasterised sprite or glyph, top row first.
struct Bitmap {
    IntVec2 size{0};
    std::vector<Pixel> pixels;
    /// Where a glyph's bottom left corner lies from the pen.
    IntVec2 offset{0};
};

} // namespace Engine
