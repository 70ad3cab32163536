/*
 * Splits, shifts and crops textured rectangles while keeping the shown piece of the atlas in step
 * with the area. Slicing and shifting both describe their cuts as bands along x and y, which
 * AddGrid crosses into pieces, leaving out those without area. Crop works in place on a finished
 * list.
 */
#include "Engine/Widgets/Painting/Quads.h"

#include <glm/common.hpp>

#include <array>
#include <span>

namespace Engine {
namespace {

// Written as a negation so that a NaN edge counts as empty too.
bool IsEmpty(Rect area) {
    return !(area.min.x < area.max.x && area.min.y < area.max.y);
}

/// The part of a rectangle between two shares of its size.
Rect Part(Rect whole, Vec2 from, Vec2 to) {
    return {glm::mix(whole.min, whole.max, from), glm::mix(whole.min, whole.max, to)};
}

/// A column or a row of a quad, as shares of its area and of its picture.
struct Band {
    float from, to, uvFrom, uvTo;
};

void AddGrid(Quads& quads, const Quad& whole, std::span<const Band> columns, std::span<const Band> rows) {
    for (const Band& row : rows) {
        for (const Band& column : columns) {
            Quad piece = whole;
            piece.area = Part(whole.area, {column.from, row.from}, {column.to, row.to});
            piece.uv = Part(whole.uv, {column.uvFrom, row.uvFrom}, {column.uvTo, row.uvTo});
            if (!IsEmpty(piece.area)) {
                quads.push_back(piece);
            }
        }
    }
}

// With 0.2 at both ends the bands are 0 to 0.2, 0.2 to 0.8 and 0.8 to 1. A border of 0 gives a
// band without width, which AddGrid drops.
std::array<Band, 3> Slices(float start, float end, float uvStart, float uvEnd) {
    return {{{0, start, 0, uvStart}, {start, 1 - end, uvStart, 1 - uvEnd}, {1 - end, 1, 1 - uvEnd, 1}}};
}

std::array<Band, 2> Shift(float offset) {
    const float start = glm::fract(offset);
    return {{{0, 1 - start, start, 1}, {1 - start, 1, 0, start}}};
}

} // namespace

Rect Inset(Rect area, Insets insets) {
    return {area.min + Vec2(insets.left, insets.bottom), area.max - Vec2(insets.right, insets.top)};
}

Rect Intersection(Rect a, Rect b) {
    const Vec2 min = glm::max(a.min, b.min);
    // Rectangles that do not meet give zero size instead of a negative one: 0 to 2 and 5 to 6
    // become 5 to 5.
    return {min, glm::max(min, glm::min(a.max, b.max))};
}

void AddSliced(Quads& quads, const Quad& whole, Insets border, Insets uvBorder) {
    if (IsEmpty(whole.area)) {
        return;
    }
    const Vec2 size = whole.area.Size();
    AddGrid(quads, whole, Slices(border.left / size.x, border.right / size.x, uvBorder.left, uvBorder.right),
            Slices(border.bottom / size.y, border.top / size.y, uvBorder.bottom, uvBorder.top));
}

void AddShifted(Quads& quads, const Quad& whole, Vec2 offset) {
    AddGrid(quads, whole, Shift(offset.x), Shift(offset.y));
}

void Crop(Quads& quads, Rect area) {
    for (Quad& quad : quads) {
        const Rect kept = Intersection(quad.area, area);
        if (!IsEmpty(kept)) {
            const Vec2 size = quad.area.Size();
            // Needs the uncropped area, so this comes before the assignment below. An area from 0
            // to 10 cut to 5 to 10 keeps the shares 0.5 to 1 of its picture.
            quad.uv = Part(quad.uv, (kept.min - quad.area.min) / size, (kept.max - quad.area.min) / size);
        }
        quad.area = kept;
    }
    std::erase_if(quads, [](const Quad& quad) { return IsEmpty(quad.area); });
}

} // namespace Engine
