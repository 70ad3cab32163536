#pragma once

#include "Engine/Widgets/Font.h"
#include "Engine/Widgets/Graphic.h"
#include "Engine/Widgets/Text/TextLayout.h"

namespace Engine {

/// UTF-8 text in any script. It is shaped and laid out again only when it or its rectangle changes.
class Text final : public Graphic {
public:
    /// Which side of its rectangle a text sets to what it needs.
    enum class Fit { None, Width, Height };

    Text() : Graphic(false) {}
    static void Describe(Fields<Text>& fields);

    const std::string& GetText() const { return text; }
    void SetText(std::string value);

    /// Null stands for the game's own typeface. Characters that a font lacks come from others.
    Ref<Font> GetFont() const { return font; }
    void SetFont(Ref<Font> value);

    /// The largest size, if there is a `minFontSize` down to which the text may shrink to fit.
    float FontSize() const { return fontSize; }
    void SetFontSize(float value) { fontSize = value; }

    /// Without wrapping, lines end only at line feeds.
    bool Wraps() const { return wraps; }
    void SetWraps(bool value) { wraps = value; }

    /// For text that has been given its letter forms and left-to-right order already.
    bool IsPrepared() const { return prepared; }
    void SetPrepared(bool value);

    /// The text as it is shown.
    const TextLayout& Layout();

    void Paint(Painter& painter) override;

private:
    /// A size of nothing, or below it, has no glyphs to draw and leaves every measure of the text undefined.
    void CheckSizes();
    void UpdateLayout() override;
    void AddGlyphs(Painter& painter, Quads& quads, float outline, Color shade);

    std::string text;
    Ref<Font> font;
    float fontSize = 48;
    std::optional<float> minFontSize;
    Anchor alignment = Anchor::Centre;
    float lineSpacing = 1;
    bool wraps = true;
    bool prepared = false;
    Fit fit = Fit::None;
    /// At the full font size; it shrinks with the text.
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0};

    std::optional<ShapedText> _shaped;
    TextFrame _frame;
    TextLayout _layout;
};

} // namespace Engine
