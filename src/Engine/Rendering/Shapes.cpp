/*
 * Turns a form into points, normals and triangles. `Tessellate` lets `Unstretched` choose the
 * builder for the shape, stretches the result to the form's size and splits it into flat triangles
 * if the form is faceted. The builders write their points in rows of equal length, which
 * `StitchRows` joins to their neighbours. A row whose points all fall together closes an end.
 */
#include "Engine/Rendering/Shapes.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Engine {
namespace {

constexpr float FULL_TURN = glm::two_pi<float>();
constexpr float QUARTER_TURN = glm::half_pi<float>();

Vec2 OnCircle(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

// Gives `steps` + 1 points, both ends included, so a full turn repeats its first point at the end.
// `steps` must be at least 1, as it divides.
std::vector<Vec2> Arc(float from, float to, int steps) {
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        points.push_back(OnCircle(std::lerp(from, to, float(i) / float(steps))));
    }
    return points;
}

/// A Catmull-Rom curve through the points, with `steps` points for each of theirs.
template <class Point>
std::vector<Point> Curve(const std::vector<Point>& points, int steps, bool closed) {
    const int count = int(points.size());
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    std::vector<Point> curve;
    // The last point of an open curve has itself as its neighbour and adds one point: 3 distinct
    // points at 4 steps give 4 + 4 + 1 = 9. Closed, they give 12.
    for (int i = 0; i < count; ++i) {
        const Point from = at(i);
        const Point to = at(i + 1);
        // Where a point is given twice, the curve leaves and arrives along the straight line to
        // the next one. Repeating a point thus makes a corner.
        const Point leaving = at(i - 1) == from ? to - from : (to - at(i - 1)) * 0.5f;
        const Point arriving = at(i + 2) == to ? to - from : (at(i + 2) - from) * 0.5f;
        for (int step = 0; step < (from == to ? 1 : steps); ++step) {
            const float t = float(step) / float(steps);
            // With one step, t is only ever 0 and the curve is the given points themselves.
            curve.push_back(from + (to - from) * (t * t * (3 - 2 * t)) +
                            (leaving * (1 - t) - arriving * t) * (t * (1 - t)));
        }
    }
    return curve;
}

/// Joins the surface's points, taken as closed rows, with the triangles that have an area.
void StitchRows(Surface& surface, std::size_t rowLength) {
    const auto add = [&](std::size_t a, std::size_t b, std::size_t c) {
        const Vec3 corner = surface.points[a].position;
        // Drops the triangles that collapse at a pole, where a whole row is one point, and between
        // the doubled rows of a sharp profile.
        if (glm::length(glm::cross(surface.points[b].position - corner, surface.points[c].position - corner)) > 1e-6f) {
            surface.indices.insert(surface.indices.end(), {std::uint32_t(a), std::uint32_t(b), std::uint32_t(c)});
        }
    };
    for (std::size_t here = 0; here + rowLength < surface.points.size(); ++here) {
        // Wraps within the row: with 4 points to a row, the one beside 7 is 7 - 3 + 0 = 4.
        const std::size_t beside = here - here % rowLength + (here + 1) % rowLength;
        add(here, beside, beside + rowLength);
        add(here, beside + rowLength, here + rowLength);
    }
}

// Doubles each point so that it can carry two normals: the first copy takes that of the section
// before it, the second that of the section after.
std::vector<Vec2> WithCorners(const std::vector<Vec2>& points) {
    std::vector<Vec2> doubled;
    for (const Vec2 point : points) {
        doubled.insert(doubled.end(), 2, point);
    }
    return doubled;
}

// A profile holds (distance from the axis, height) and runs from bottom to top on its outside:
// going up from (1, -1) to (1, 1) gives the outward normal (1, 0). If its ends meet, each end also
// counts the section at the other end, so that no seam shows.
Vec2 ProfileNormal(const std::vector<Vec2>& profile, std::size_t i, bool sharp) {
    const auto normalOf = [&](std::size_t from, std::size_t to) {
        return Normalized({profile[to].y - profile[from].y, profile[from].x - profile[to].x, 0});
    };
    const std::size_t last = profile.size() - 1;
    const bool closed = glm::distance(profile[0], profile[last]) < 1e-5f;
    const Vec3 before = i > 0 ? normalOf(i - 1, i) : closed ? normalOf(last - 1, last) : Vec3(0);
    const Vec3 after = i < last ? normalOf(i, i + 1) : closed ? normalOf(0, 1) : Vec3(0);
    const Vec2 normal = Normalized(before + after);

    // A blunt end on the axis is a pole; a steep one is a tip, and keeps the normal of its flank.
    const bool isPole = !sharp && profile[i].x < 1e-5f && std::abs(normal.y) > 0.75f;
    // A pole's row has one point per side, all in the same place. A vertical normal makes them
    // agree, where leaning ones would each point another way.
    return isPole ? Vec2(0, std::copysign(1.0f, normal.y)) : normal;
}

Surface Lathe(std::vector<Vec2> profile, int sides, bool sharp) {
    if (sharp) {
        profile = WithCorners(profile);
    }
    Surface surface;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        const Vec2 normal = ProfileNormal(profile, i, sharp);
        for (int side = 0; side < sides; ++side) {
            const Vec2 way = OnCircle(FULL_TURN * float(side) / float(sides));
            surface.points.push_back({{way.y * profile[i].x, profile[i].y, way.x * profile[i].x},
                                      {way.y * normal.x, normal.y, way.x * normal.x}});
        }
    }
    StitchRows(surface, sides);
    return surface;
}

Surface Ring(float radius, int sides, int detail) {
    // The first and last points coincide, which `ProfileNormal` takes as a closed profile.
    std::vector<Vec2> profile = Arc(0, FULL_TURN, 4 * detail);
    for (Vec2& point : profile) {
        point = Vec2(1, 0) + point * radius;
    }
    return Lathe(profile, sides, false);
}

/// A ball cut into eighths, which are pulled apart to the corners.
Surface Box(Vec3 size, float radius, int steps) {
    // `size` reaches from the centre to a face, so a larger radius would turn the core negative.
    radius = std::min({radius, size.x, size.y, size.z});
    const Vec3 core = size - radius;
    Surface surface;
    const auto addRow = [&](Vec2 slope, float half, float spread) {
        for (int quarter = 0; quarter < 4; ++quarter) {
            const Vec3 corner(quarter == 0 || quarter == 3 ? spread : -spread, half, quarter < 2 ? spread : -spread);
            // Neighbouring quarters both include the direction between them, at different corners;
            // the flat sides span that gap. This makes a row (`steps` + 1) * 4 points long.
            for (const Vec2 way : Arc(QUARTER_TURN * float(quarter), QUARTER_TURN * float(quarter + 1), steps)) {
                const Vec3 normal(way.x * slope.x, slope.y, way.y * slope.x);
                surface.points.push_back({corner * core + normal * radius, normal});
            }
        }
    };
    // With no spread, the row shrinks to the middle of the bottom face and closes it; the last row
    // does the same at the top.
    addRow({0, -1}, -1, 0);
    for (const Vec2 slope : Arc(-QUARTER_TURN, 0, steps)) {
        addRow(slope, -1, 1);
    }
    for (const Vec2 slope : Arc(0, QUARTER_TURN, steps)) {
        addRow(slope, 1, 1);
    }
    addRow({0, 1}, 1, 0);
    StitchRows(surface, std::size_t(steps + 1) * 4);
    return surface;
}

Surface Tube(const std::vector<Vec4>& path, int sides, int capSteps) {
    Surface surface;
    // Slightly off the z axis, so that a path that starts along z still leaves something to
    // normalise.
    Vec3 across(0.02f, 0.01f, 1);
    for (std::size_t i = 0; i < path.size(); ++i) {
        const bool isFirst = i == 0;
        const bool isLast = i + 1 == path.size();
        const Vec3 along = Normalized(path[isLast ? i : i + 1] - path[isFirst ? i : i - 1]);
        // Carried over from the point before, so that the hose does not twist.
        across = glm::normalize(across - along * glm::dot(across, along));

        const int steps = (isFirst || isLast) && path[i].w > 0 ? capSteps : 0;
        for (int step = 0; step <= steps; ++step) {
            // `slope` is (outward, along). With 3 cap steps the first end runs through -90, -60,
            // -30 and 0 degrees and the last through 0 to 90; points between have just the row at
            // 0. An end of radius 0 gets no cap, as it is already a tip.
            const Vec2 slope = OnCircle(QUARTER_TURN * float(isFirst ? step - steps : step) / float(capSteps));
            for (int side = 0; side < sides; ++side) {
                const Vec2 way = OnCircle(FULL_TURN * float(side) / float(sides));
                const Vec3 normal = (across * way.x + glm::cross(along, across) * way.y) * slope.x + along * slope.y;
                surface.points.push_back({Vec3(path[i]) + normal * path[i].w, normal});
            }
        }
    }
    StitchRows(surface, sides);
    return surface;
}

std::vector<Vec2> PolygonOf(const Form& form, int detail) {
    if (!form.points.empty()) {
        return form.sharp ? form.points : Curve(form.points, detail, true);
    }
    std::vector<Vec2> disc = Arc(QUARTER_TURN, QUARTER_TURN + FULL_TURN, form.sides * (form.sharp ? 1 : detail));
    // The full turn ends on its first point, which the closed rows of `StitchRows` would otherwise
    // count twice.
    disc.pop_back();
    return disc;
}

/// Copies of the polygon about its centre, each row given as (scale, z).
Surface Layers(const std::vector<Vec2>& polygon, const std::vector<Vec2>& rows, bool flat) {
    const Vec2 centre = std::accumulate(polygon.begin(), polygon.end(), Vec2(0)) / float(polygon.size());
    Surface surface;
    for (const Vec2 row : rows) {
        for (const Vec2 point : polygon) {
            const Vec2 spoke = point - centre;
            // Dividing by the squared length suits the normal to a wide, flat bulge: a spoke of
            // length 2 in the row (0.6, 0.8) lies 1.2 out and leans 1.2 / 4 = 0.3 outward against
            // 0.8 in z. `Tessellate` brings it to length 1.
            const Vec3 bulging(spoke * row.x / std::max(glm::dot(spoke, spoke), 1e-8f), row.y);
            surface.points.push_back({{centre + spoke * row.x, row.y}, flat ? FORWARD : bulging});
        }
    }
    StitchRows(surface, polygon.size());
    return surface;
}

Surface Patch(const std::vector<Vec2>& polygon, int rings) {
    std::vector<Vec2> rows;
    for (int ring = 0; ring <= rings; ++ring) {
        // Two rings give the scales 0, 0.5 and 1, from the centre to the rim.
        rows.emplace_back(float(ring) / float(rings), 0);
    }
    return Layers(polygon, rows, true);
}

Surface Unstretched(const Form& form, int detail) {
    // Facets are meant to be seen, so a faceted form keeps its own number of sides at any detail.
    const int curveDetail = form.faceted ? 1 : detail;
    const int sides = form.sides * curveDetail;
    const int rings = form.rings * (form.sharp ? curveDetail : curveDetail * 2 - 1);
    switch (form.shape) {
    // With 8 sides, a ball gets 27 / 5 = 5 steps from pole to pole, and a dome 11 / 4 = 2 from rim
    // to top.
    case Shape::Ball: return Lathe(Arc(-QUARTER_TURN, QUARTER_TURN, (sides + 1) * 3 / 5), sides, false);
    case Shape::Dome: return Lathe(Arc(0, QUARTER_TURN, (sides + 3) / 4), sides, false);
    case Shape::Cone: return Lathe({{0, -1}, {1, -1}, {0, 1}}, sides, true);
    case Shape::Cylinder: return Lathe({{0, -1}, {1, -1}, {1, 1}, {0, 1}}, sides, true);
    case Shape::Box: return Box(form.size, form.radius, curveDetail);
    case Shape::Ring: return Ring(form.radius, sides, curveDetail);
    case Shape::Lathe: return Lathe(Curve(form.points, form.sharp ? 1 : curveDetail, false), sides, form.sharp);
    // Even the least number of sides, 3, gives 1 cap step, which `Tube` divides by.
    case Shape::Tube: return Tube(Curve(form.path, form.sharp ? 1 : curveDetail, false), sides, (sides + 1) / 4);
    case Shape::Plate: return Layers(PolygonOf(form, curveDetail), Arc(-QUARTER_TURN, QUARTER_TURN, 2 * rings), false);
    case Shape::Patch: return Patch(PolygonOf(form, curveDetail), rings);
    case Shape::None:
    case Shape::Shadow: break;
    }
    return {};
}

// Gives each triangle three points of its own, since a shared point can hold only one normal.
Surface Faceted(const Surface& smooth) {
    Surface surface;
    for (std::size_t i = 0; i < smooth.indices.size(); i += 3) {
        const auto& a = smooth.points[smooth.indices[i]];
        const auto& b = smooth.points[smooth.indices[i + 1]];
        const auto& c = smooth.points[smooth.indices[i + 2]];
        const Vec3 normal = glm::normalize(glm::cross(b.position - a.position, c.position - a.position));
        // The order of the corners does not tell which side is out, as a box's rows run the other
        // way round than a lathe's. The smooth normals decide it.
        const bool pointsOut = glm::dot(normal, a.normal + b.normal + c.normal) >= 0;
        for (const Vec3 corner : {a.position, b.position, c.position}) {
            surface.indices.push_back(std::uint32_t(surface.points.size()));
            surface.points.push_back({corner, pointsOut ? normal : -normal});
        }
    }
    return surface;
}

} // namespace

Surface Tessellate(const Form& form, int detail) {
    Surface surface = Unstretched(form, detail);
    // A box is made at its size, so that its edges stay round.
    const Vec3 stretch = form.shape == Shape::Box ? Vec3(1) : form.size;
    for (auto& [position, normal] : surface.points) {
        position *= stretch;
        // Normals are divided where positions are multiplied, to stay upright on the stretched
        // surface: at a stretch of (2, 1, 1), (0.71, 0.71, 0) becomes about (0.45, 0.89, 0).
        normal = Normalized(normal / stretch);
    }
    // Comes after the stretch, because flat normals are taken from the final positions.
    return form.faceted ? Faceted(surface) : surface;
}

} // namespace Engine
