#pragma once

#include "Engine/Widgets/Text/FontLibrary.h"

namespace Engine {

/// A glyph with what line breaking and reordering need to know of it.
struct TextGlyph : ShapedGlyph {
    /// The depth of embedding; odd levels read from right to left.
    int level = 0;
    bool isSpace = false;
    bool startsWord = false;
};

/// The glyphs between two line feeds, in reading order.
using Paragraph = std::vector<TextGlyph>;

/// Text that has been turned into glyphs, but has no size or lines yet.
struct ShapedText {
    std::vector<Paragraph> paragraphs;
    /// The distance between two baselines, in font sizes.
    float lineHeight = 0;
};

/// Shapes UTF-8 text, taking the characters that `face` lacks from other fonts. `prepared` text has been given its
/// letter forms and left-to-right order beforehand, and is shown as it stands.
ShapedText ShapeText(std::string_view text, FontLibrary& fonts, const Typeface& face, bool prepared = false);

} // namespace Engine
