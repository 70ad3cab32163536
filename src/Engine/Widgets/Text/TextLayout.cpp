#include "Engine/Widgets/Text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace Engine {
namespace {

/// In font sizes. Lines are centred on their capitals, which is what looks centred on a button.
constexpr float CAPITAL_HEIGHT = 0.72f;
/// Lets text fit the very width that was measured for it.
constexpr float TOLERANCE = 0.01f;

using Line = std::span<const TextGlyph>;

float Width(Line line) {
    float width = 0;
    for (const TextGlyph& glyph : line) {
        width += glyph.advance;
    }
    return width;
}

Line WithoutTrailingSpaces(Line line) {
    while (!line.empty() && line.back().isSpace) {
        line = line.first(line.size() - 1);
    }
    return line;
}

/// How many glyphs go on the first line: whole words if one fits, else whole clusters, and always at least one.
std::size_t FirstLineLength(Line rest, float room) {
    std::size_t lastWord = 0;
    std::size_t lastCluster = 0;
    float width = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (i > 0 && rest[i].cluster != rest[i - 1].cluster) {
            lastCluster = i;
            lastWord = rest[i].startsWord ? i : lastWord;
        }
        width += rest[i].advance;
        if (width > room && !rest[i].isSpace && lastCluster > 0) {
            return lastWord > 0 ? lastWord : lastCluster;
        }
    }
    return rest.size();
}

/// The text's lines at one font size.
struct Block {
    std::vector<Line> lines;
    Vec2 size{0};
    bool splitsWord = false;
};

Block BreakLines(const ShapedText& text, const TextFrame& frame, float fontSize) {
    const float room = frame.wraps ? (frame.area.Size().x + TOLERANCE) / fontSize : INFINITY;
    Block block;
    for (Line rest : text.paragraphs) {
        do {
            const std::size_t length = FirstLineLength(rest, room);
            block.lines.push_back(WithoutTrailingSpaces(rest.first(length)));
            block.size.x = std::max(block.size.x, Width(block.lines.back()) * fontSize);
            rest = rest.subspan(length);
            block.splitsWord |= !rest.empty() && !rest.front().startsWord;
        } while (!rest.empty());
    }
    block.size.y = (1 + static_cast<float>(block.lines.size() - 1) * frame.lineSpacing) * text.lineHeight * fontSize;
    return block;
}

float BestFontSize(const ShapedText& text, const TextFrame& frame) {
    const Vec2 room = frame.area.Size() + TOLERANCE;
    // Whole steps, so that labels of different lengths share their rasterised glyphs; a float takes them exactly.
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
    for (float size = frame.fontSize; size > frame.minFontSize; size -= std::ceil(size / 32)) {
        const Block block = BreakLines(text, frame, size);
        if (!block.splitsWord && block.size.x <= room.x && block.size.y <= room.y) {
            return size;
        }
    }
    return std::min(frame.fontSize, frame.minFontSize);
}

/// Reverses each embedded stretch, the deepest first, which leaves the line in the order in which it is seen.
std::vector<TextGlyph> InVisualOrder(Line line) {
    std::vector<TextGlyph> glyphs(line.begin(), line.end());
    const int deepest = glyphs.empty() ? 0 : std::ranges::max(glyphs, {}, &TextGlyph::level).level;
    for (int level = deepest; level > 0; --level) {
        const auto embedded = [level](const TextGlyph& glyph) { return glyph.level >= level; };
        for (auto end = glyphs.begin(); end != glyphs.end();) {
            const auto start = std::find_if(end, glyphs.end(), embedded);
            end = std::find_if_not(start, glyphs.end(), embedded);
            std::reverse(start, end);
        }
    }
    return glyphs;
}

} // namespace

TextLayout LayOutText(const ShapedText& text, const TextFrame& frame) {
    const float fontSize = BestFontSize(text, frame);
    if (fontSize <= 0 || text.paragraphs.empty()) {
        return {};
    }
    const Block block = BreakLines(text, frame, fontSize);
    TextLayout layout{{}, fontSize, static_cast<int>(block.lines.size()), block.size};

    const Vec2 room = frame.area.Size();
    const float top = frame.area.min.y + (room.y - block.size.y) * frame.alignment.y + block.size.y;
    Vec2 pen(0, top - (text.lineHeight + CAPITAL_HEIGHT) / 2 * fontSize);
    for (const Line line : block.lines) {
        pen.x = frame.area.min.x + (room.x - Width(line) * fontSize) * frame.alignment.x;
        for (const TextGlyph& glyph : InVisualOrder(line)) {
            if (!glyph.isSpace) {
                layout.glyphs.push_back({glyph.face, glyph.index, pen + glyph.offset * fontSize});
            }
            pen.x += glyph.advance * fontSize;
        }
        pen.y -= text.lineHeight * frame.lineSpacing * fontSize;
    }
    return layout;
}

} // namespace Engine
