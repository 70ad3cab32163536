#pragma once

#include "Engine/Widgets/Text/Shaping.h"

namespace Engine {

/// The room that a text has, and how it is to use it.
struct TextFrame {
    Rect area;
    float fontSize = 0;
    /// The size down to which text shrinks in order to fit. It never grows beyond `fontSize`.
    float minFontSize = 0;
    /// From (0, 0) for the bottom left to (1, 1) for the top right.
    Vec2 alignment{0.5f};
    float lineSpacing = 1;
    bool wraps = true;

    bool operator==(const TextFrame&) const = default;
};

struct PlacedGlyph {
    const Typeface* face;
    int index;
    /// The pen's place on the baseline.
    Vec2 position;
};

/// Text broken into lines and placed, each line's glyphs from left to right.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    float fontSize = 0;
    int lineCount = 0;
    Vec2 size{0};
};

/// Text that does not fit even at its smallest size reaches beyond the area; none is ever cut off.
TextLayout LayOutText(const ShapedText& text, const TextFrame& frame);

} // namespace Engine
