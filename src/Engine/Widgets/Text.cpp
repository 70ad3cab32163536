/*
 * Shapes, lays out and paints a text. Layout works in two stages: ShapeText turns the characters
 * into glyphs that have no size yet, and LayOutText places them in the rectangle. The first result
 * is kept in _shaped, the second in _layout, and the settings behind the second in _frame.
 * UpdateLayout and Paint both go through Layout; AddGlyphs reads _layout directly, so it must run
 * after that.
 */
#include "Engine/Widgets/Text.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/RunState.h"

#include <cmath>

namespace Engine {
namespace {

/// Glyphs are rasterised at sizes that are whole numbers of these parts of a pixel.
constexpr float STEPS_PER_PIXEL = 4;
constexpr float LARGEST_GLYPH_PIXELS = 512;

void WidenSpaces(ShapedText& text, float fontSizes) {
    for (auto& paragraph : text.paragraphs) {
        for (TextGlyph& glyph : paragraph) {
            glyph.advance += glyph.isSpace && glyph.advance > 0 ? fontSizes : 0;
        }
    }
}

} // namespace

REGISTER_TYPE(Text, Graphic);

void Text::Describe(Fields<Text>& fields) {
    fields.Add("text", &Text::text);
    fields.Add("font", &Text::font);
    fields.Add("fontSize", &Text::fontSize);
    fields.Add("minFontSize", &Text::minFontSize);
    fields.Add("alignment", &Text::alignment);
    fields.Add("lineSpacing", &Text::lineSpacing);
    fields.Add("wraps", &Text::wraps);
    fields.Add("prepared", &Text::prepared);
    fields.Add("fit", &Text::fit);
    fields.Add("outlineWidth", &Text::outlineWidth);
    fields.Add("outlineColor", &Text::outlineColor);
    fields.AfterRead(&Text::CheckSizes);
}

void Text::CheckSizes() {
    // Far above any size that a screen of the game uses, and glyphs are drawn at most at their largest size anyway.
    constexpr float MOST_FONT_SIZE = 1000;
    // The conditions here are written as negated ranges so that a NaN, which fails every
    // comparison, is refused as well.
    if (!(fontSize >= 1 && fontSize <= MOST_FONT_SIZE)) {
        throw FieldException("fontSize", "expected a number from 1 to {}", MOST_FONT_SIZE);
    }
    if (minFontSize && !(*minFontSize >= 1 && *minFontSize <= fontSize)) {
        throw FieldException("minFontSize", "expected a number from 1 to the fontSize, {}", fontSize);
    }
    if (!(outlineWidth >= 0 && outlineWidth <= fontSize)) {
        throw FieldException("outlineWidth", "expected a number from 0 to the fontSize, {}", fontSize);
    }
}

void Text::SetText(std::string value) {
    if (text != value) {
        text = std::move(value);
        _shaped.reset();
    }
}

void Text::SetFont(Ref<Font> value) {
    font = value;
    _shaped.reset();
}

void Text::SetPrepared(bool value) {
    prepared = value;
    _shaped.reset();
}

const TextLayout& Text::Layout() {
    const TextFrame frame{
        .area = GetRectTransform().Area(),
        .fontSize = fontSize,
        .minFontSize = fit == Fit::None ? minFontSize.value_or(fontSize) : fontSize,
        .alignment = SharesOf(alignment).Centre(),
        .lineSpacing = lineSpacing,
        .wraps = wraps && fit != Fit::Width,
    };
    // An equal frame is not enough: after SetText the frame may be the same while _layout still
    // holds the old text, which the empty _shaped shows.
    if (_shaped && frame == _frame) {
        return _layout;
    }
    if (!_shaped) {
        auto& fonts = RunState<FontLibrary>();
        _shaped = ShapeText(text, fonts, fonts.Get(font ? font->File() : FontLibrary::MAIN_FACE), prepared);
        // An outline would otherwise close the gaps between the words.
        WidenSpaces(*_shaped, outlineWidth > 0 ? outlineWidth / fontSize : 0);
    }
    _frame = frame;
    _layout = LayOutText(*_shaped, frame);
    return _layout;
}

void Text::UpdateLayout() {
    if (fit == Fit::None) {
        return;
    }
    const int axis = fit == Fit::Width ? 0 : 1;
    Vec2 size = GetRectTransform().Size();
    // The new size changes the area in the frame, so the next call of Layout may place the glyphs
    // again, but it does not shape them again.
    size[axis] = Layout().size[axis];
    GetRectTransform().SetSize(size);
}

void Text::Paint(Painter& painter) {
    if (Layout().glyphs.empty()) {
        return;
    }
    const Color shown = ShownColor();
    Quads& quads = painter.NewQuads();
    // All outlines lie below all letters, so that they merge into one.
    if (outlineWidth > 0) {
        // The outline shrinks with the text: a width of 4 at a font size of 40 becomes 2 when the
        // text is laid out at 20. Its opacity is multiplied by that of the letters, so both fade
        // together.
        AddGlyphs(painter, quads, outlineWidth * _layout.fontSize / fontSize,
                  {outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * shown.a});
    }
    AddGlyphs(painter, quads, 0, shown);
    DrawWithShadow(painter, quads);
}

void Text::AddGlyphs(Painter& painter, Quads& quads, float outline, Color shade) {
    // Above the largest glyph size the resolution stops growing and the quads are stretched
    // instead. At a font size of 256 it stays at 2 pixels per unit, even if the painter has 4.
    const float pixelsPerUnit = std::min(painter.PixelsPerUnit(), LARGEST_GLYPH_PIXELS / _layout.fontSize);
    // Rounding lets nearly equal sizes share an atlas entry: 13.3 pixels make 53 steps, which are
    // rasterised at 13.25. The key and the rasterising use the same steps, so an entry fits its
    // key.
    const float sizeSteps = std::round(_layout.fontSize * pixelsPerUnit * STEPS_PER_PIXEL);
    const float outlineSteps = std::round(outline * pixelsPerUnit * STEPS_PER_PIXEL);

    for (const PlacedGlyph& glyph : _layout.glyphs) {
        const Atlas::Key key{Atlas::Key::Kind::Glyph, glyph.face->Id(), glyph.index, static_cast<int>(sizeSteps),
                             static_cast<int>(outlineSteps)};
        const Atlas::Entry& entry = painter.GetAtlas().Get(key, [&] {
            return glyph.face->Rasterise(glyph.index, sizeSteps / STEPS_PER_PIXEL, outlineSteps / STEPS_PER_PIXEL);
        });
        if (entry.size.x > 0) {
            // The entry is measured in pixels, and dividing by the capped resolution, not the
            // painter's own, gives the glyph its full size in units.
            const Vec2 corner = painter.Snap(glyph.position) + Vec2(entry.offset) / pixelsPerUnit;
            quads.push_back({{corner, corner + Vec2(entry.size) / pixelsPerUnit}, entry.uv, entry.page, shade});
        }
    }
}

} // namespace Engine
