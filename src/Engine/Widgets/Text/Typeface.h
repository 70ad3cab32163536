#pragma once

#include "Engine/Widgets/Painting/Bitmap.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Typeface;

/// A glyph as the shaper chose and placed it. Lengths are in font sizes, so they hold for text of any size.
struct ShapedGlyph {
    const Typeface* face = nullptr;
    int index = 0;
    /// The first character that it stands for. Glyphs that share it must stay together.
    int cluster = 0;
    float advance = 0;
    Vec2 offset{0};
};

/// A stretch of a paragraph in one script and direction.
struct TextRun {
    std::u32string_view paragraph;
    int start = 0;
    int length = 0;
    bool rightToLeft = false;
    /// The characters already have their final forms and order, so no script's rules apply.
    bool prepared = false;
};

/// One font file.
class Typeface {
public:
    /// Throws `DataException` if the content, read from the file of that name, is no font.
    Typeface(std::string content, std::string_view fileName, int id);
    ~Typeface();

    int Id() const { return _id; }
    bool Has(char32_t character) const;

    /// The run's glyphs in reading order.
    std::vector<ShapedGlyph> Shape(const TextRun& run) const;

    /// The glyph in white, grown by `outline` on every side. Both lengths are in pixels.
    Bitmap Rasterise(int glyph, float size, float outline) const;

private:
    struct Handles;

    std::unique_ptr<Handles> _handles;
    int _id;
};

} // namespace Engine
