#pragma once

#include "Engine/Core/Math.h"

#include <vector>

namespace Engine {

/// Distances inwards from the four sides of a rectangle.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    static Insets From(Vec4 sides) { return {sides.x, sides.y, sides.z, sides.w}; }

    Vec2 Total() const { return {left + right, top + bottom}; }
    Insets Scaled(Vec2 factor) const { return {left * factor.x, top * factor.y, right * factor.x, bottom * factor.y}; }

    bool operator==(const Insets&) const = default;
};

Rect Inset(Rect area, Insets insets);
Rect Intersection(Rect a, Rect b);

/// A rectangle of a widget, in the widget's own units, with the piece of the atlas that it shows.
struct Quad {
    Rect area;
    Rect uv;
    int page = 0;
    Color color;
};

using Quads = std::vector<Quad>;

/// Adds the quad in nine pieces, of which the corners keep their size. `border` is in the area's units and
/// `uvBorder` in shares of the picture.
void AddSliced(Quads& quads, const Quad& whole, Insets border, Insets uvBorder);

/// Adds the quad with its picture shifted by a share of its size. What leaves on one side comes in on the other.
void AddShifted(Quads& quads, const Quad& whole, Vec2 offset);

/// Cuts off whatever lies outside the area.
void Crop(Quads& quads, Rect area);

} // namespace Engine
