#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// The primitives that models are made of. Those without points of their own reach from -1 to 1 on each axis.
enum class Shape {
    None,
    Ball,
    /// The upper half of a ball, open below.
    Dome,
    Cone,
    Cylinder,
    /// A box whose edges are rounded by `radius`.
    Box,
    /// A hoop around y, `radius` thick.
    Ring,
    /// `points` as (distance from y, height), from the bottom up, turned around y.
    Lathe,
    /// A hose with rounded ends through the points of `path`, each (x, y, z, radius).
    Tube,
    /// The polygon of `points` in x and y, or a disc, bulging to both sides like a cushion.
    Plate,
    /// The same polygon, flat and seen from +z only.
    Patch,
    /// No triangles, but a soft shadow on the ground below.
    Shadow,
};

/// A primitive with its measures.
struct Form {
    Shape shape = Shape::None;
    /// Stretches the shape; for most this is half its extent.
    Vec3 size{1};
    float radius = 0.1f;
    /// How many corners stand in for a circle.
    int sides = 8;
    /// Into how many steps the way from a polygon's centre to its edge is cut, so that it can bend.
    int rings = 1;
    /// Whether the points are corners instead of lying on a curve. A point given twice is always one.
    bool sharp = false;
    /// Whether the form is lit as the flat faces that it is made of, like a gem.
    bool faceted = false;
    std::vector<Vec2> points;
    std::vector<Vec4> path;
};

/// Triangles of any winding; the normals say which side is out.
struct Surface {
    struct Point {
        Vec3 position;
        Vec3 normal;
    };

    std::vector<Point> points;
    std::vector<std::uint32_t> indices;
};

/// `detail` multiplies the corners of every curve.
Surface Tessellate(const Form& form, int detail);

} // namespace Engine
