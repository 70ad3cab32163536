/*
 * Turns a tree of `ModelPart`s into one mesh with bones, ground shadows and bounds.
 * `FigureBuilder` walks the tree from the root and hands each part a `Setting` with the pose, bone
 * and looks of what it is attached to, gathering vertices, triangles and solids on the way.
 * `Finish` comes last, since only then are all the solids known that can hide a triangle.
 * `FigureSize` follows the same walk but only multiplies counts, and throws when a model is too
 * large.
 */
#include "Engine/Rendering/Figure.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Rendering/Model.h"

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <array>
#include <map>

namespace Engine {
namespace {

Vec3 Apply(const Mat4& matrix, Vec3 point) {
    return matrix * Vec4(point, 1);
}

std::uint8_t ToByte(float share) {
    return std::uint8_t(std::lround(std::clamp(share, 0.0f, 1.0f) * 255));
}

// Positive tones mix towards white and negative ones darken. At tone -0.5 a channel of 1 is
// multiplied by 0.6, but one of 0.2 by 0.36.
Vec3 Toned(Color color, float tone) {
    const Vec3 rgb(color.r, color.g, color.b);
    // Strong channels darken least, which keeps a dark tone as rich as its colour.
    return tone >= 0 ? glm::mix(rgb, Vec3(1), tone) : rgb * (1.0f + tone * (1.4f - 0.6f * rgb));
}

/// A ball that parts are set on or bent over.
struct Ball {
    Mat4 toModel{1};
    Vec3 radii{1};

    /// Where the way from the centre through the point leaves the ball.
    Surface::Point SurfaceTowards(Vec3 point) const {
        // The divisor tells how many times too far out the point is: with radii 2, 1, 1 the point
        // 4, 0, 0 gives 2 and lands on 2, 0, 0. The centre itself has no direction and must not be
        // passed.
        const Vec3 position = point / glm::length(point / radii);
        return {position, glm::normalize(position / (radii * radii))};
    }
};

/// What a part takes over from the one that it is attached to.
struct Setting {
    /// To the model's space or, while wrapping, to the plane that touches the ball.
    Mat4 pose{1};
    Ball ball;
    /// From that plane to the ball's space.
    std::optional<Mat4> wrapping;
    bool mirrored = false;
    int bone = 0;
    Color color;
    float gloss = 0;
    float glow = 0;
    float ink = 1;

    Surface::Point ToModel(Surface::Point point) const {
        point = Transformed(point, pose);
        if (!wrapping) {
            return point;
        }
        // While wrapping, x and y pick the spot on the ball and z becomes the height above it,
        // along the normal there. `bend` turns the plane's normal into that one, and carries the
        // point's normal along.
        const Surface::Point below = ball.SurfaceTowards(Apply(*wrapping, {point.position.x, point.position.y, 0}));
        const Quat bend(Vec3((*wrapping)[2]), below.normal);
        return Transformed(
            {below.position + below.normal * point.position.z, bend * Vec3(*wrapping * Vec4(point.normal, 0))},
            ball.toModel);
    }

    static Surface::Point Transformed(Surface::Point point, const Mat4& matrix) {
        // A vector to the left of the inverse is multiplied by its transpose, which keeps normals
        // at right angles to their surface under uneven scales. The matrix must have an inverse,
        // so no scale may be 0.
        return {Apply(matrix, point.position), glm::normalize(point.normal * glm::inverse(glm::mat3(matrix)))};
    }
};

using Parts = std::vector<const ModelPart*>;

class FigureBuilder {
public:
    // Bone 0 exists from the start, for the parts that neither name nor inherit another.
    explicit FigureBuilder(int detail) : _detail(detail) { _figure.bones.emplace_back(); }

    /// `guests` are the parts of those that use this one.
    void AddCopies(const ModelPart& part, const Setting& setting, const Parts& guests = {}) {
        const Mat4 step = PoseMatrix(part.step, EulerRotation(part.stepTurn), Vec3(1));
        Mat4 offset(1);
        // The step is applied anew for each copy, its turn included, so a turning step lays the
        // copies along an arc. The first stays unmoved, and a count of 0 adds nothing.
        for (int copy = 0; copy < part.count; ++copy, offset *= step) {
            Add(part, Placed(part, setting, offset), guests);
            if (part.mirror) {
                Setting other = setting;
                other.mirrored = !setting.mirrored;
                // The reflection stands before the offset, so the whole row is mirrored across the
                // parent's x = 0: a copy at 2 gets its twin at -2.
                Add(part, Placed(part, other, PoseMatrix(Vec3(0), NO_ROTATION, {-1, 1, 1}) * offset), guests);
            }
        }
    }

    Figure Finish() {
        auto mesh = std::make_shared<Mesh>();
        // The new numbers of the vertices that a visible triangle uses. The others are dropped,
        // and so do not widen the bounds.
        std::vector<std::optional<std::uint32_t>> kept(_vertices.size());
        for (const Triangle& triangle : _triangles) {
            if (IsHidden(triangle)) {
                continue;
            }
            for (const std::uint32_t index : triangle) {
                if (!kept[index]) {
                    kept[index] = mesh->vertices.size();
                    mesh->vertices.push_back(_vertices[index]);
                }
                mesh->indices.push_back(*kept[index]);
            }
        }
        _figure.min = _figure.max = mesh->vertices.empty() ? Vec3(0) : mesh->vertices[0].position;
        for (const MeshVertex& vertex : mesh->vertices) {
            _figure.min = glm::min(_figure.min, vertex.position);
            _figure.max = glm::max(_figure.max, vertex.position);
        }
        _figure.mesh = std::move(mesh);
        return std::move(_figure);
    }

private:
    using Triangle = std::array<std::uint32_t, 3>;

    /// The room that a ball's flat faces surely enclose.
    struct Solid {
        Mat4 toUnitBall;
        int bone;
    };

    static Setting Placed(const ModelPart& part, Setting setting, const Mat4& offset) {
        setting.pose *= offset;
        if (part.on) {
            // `on` holds two angles. They are taken on a unit ball, and the direction is then
            // stretched with the radii.
            const Vec3 way = EulerRotation({-part.on->y, part.on->x, 0}) * FORWARD;
            const auto [position, normal] = setting.ball.SurfaceTowards(way * setting.ball.radii);
            const Mat4 touching = PoseMatrix(position, LookRotation(normal), Vec3(1));
            if (part.wrap) {
                // From here on `pose` counts within the flat plane, so the way from the ball to
                // the model has to be kept separately.
                setting.ball.toModel = setting.pose;
                setting.wrapping = touching;
            }
            setting.pose = part.wrap ? Mat4(1) : setting.pose * touching;
        }
        setting.pose *= PoseMatrix(part.at, EulerRotation(part.turn), part.scale);
        return setting;
    }

    // The setting and the attachments are copies, so changes reach this part and what hangs on it,
    // but no sibling.
    void Add(const ModelPart& part, Setting setting, Parts attachments) {
        const Vec3 color = Toned(part.color.value_or(setting.color), part.tone);
        setting.color = {color.r, color.g, color.b};
        setting.gloss = part.gloss.value_or(setting.gloss);
        setting.glow = part.glow.value_or(setting.glow);
        setting.ink = part.ink.value_or(setting.ink);
        if (!part.bone.empty()) {
            setting.bone = BoneFor(part.bone, setting);
        }

        AddSurface(Tessellate(part, _detail), part.lowColor, setting);
        if (part.shape == Shape::Shadow) {
            const Vec2 scale(glm::length(setting.pose[0]), glm::length(setting.pose[2]));
            _figure.shadows.push_back({setting.pose[3], Vec2(part.size.x, part.size.z) * scale});
        }
        // A part of size 1 passes on the ball that it was given. While wrapping, the ball must
        // stay, as `ToModel` still bends over it.
        if (part.size != Vec3(1) && !setting.wrapping) {
            setting.ball.radii = part.size;
        }
        if (part.shape == Shape::Ball && !setting.wrapping) {
            // The middle of a polygon's side is nearer to the centre than its corners by this
            // cosine, which counts once for each way round the ball. With 8 sides it is 0.92, and
            // squared it leaves about 0.85 of the radius.
            const float flatness = std::cos(glm::pi<float>() / float(part.sides));
            const Mat4 inner = PoseMatrix(Vec3(0), NO_ROTATION, part.size * flatness * flatness);
            _solids.push_back({glm::inverse(setting.pose * inner), setting.bone});
        }
        for (const ModelPart& attached : part.parts) {
            attachments.push_back(&attached);
        }
        // The used part goes on with this part's setting and takes the attachments as guests. They
        // land on the last part in a chain of uses, once for each of its copies.
        if (part.use) {
            AddCopies(*part.use, setting, attachments);
            return;
        }
        for (const ModelPart* attached : attachments) {
            AddCopies(*attached, setting);
        }
    }

    int BoneFor(std::string name, const Setting& setting) {
        // Under a mirror `Arm.L` becomes `Arm.R`, so that each side gets its own bone. A name
        // without such an ending is shared by both sides.
        if (setting.mirrored && (name.ends_with(".R") || name.ends_with(".L"))) {
            name.back() = name.back() == 'R' ? 'L' : 'R';
        }
        // The first part to name a bone settles its parent and position; later ones join it.
        if (const auto known = _figure.FindBone(name)) {
            return *known;
        }
        if (_figure.bones.size() == MAX_BONES) {
            throw ArgumentException("The bone {} is one too many: a model has {} at most", name, MAX_BONES - 1);
        }
        // `setting.bone` is still the parent here, as the caller replaces it only afterwards. The
        // normal passed along has no effect on the position.
        _figure.bones.push_back({name, setting.bone, setting.ToModel({Vec3(0), UP}).position});
        return int(_figure.bones.size()) - 1;
    }

    void AddSurface(const Surface& surface, std::optional<Color> lowColor, const Setting& setting) {
        if (surface.points.empty()) {
            return;
        }
        const auto [lowest, highest] =
            std::ranges::minmax(surface.points, {}, [](const Surface::Point& point) { return point.position.y; });
        // The lower limit keeps the division below finite for a surface without height.
        const float height = std::max(highest.position.y - lowest.position.y, 1e-6f);
        const auto first = std::uint32_t(_vertices.size());
        for (const Surface::Point& point : surface.points) {
            const auto [position, normal] = setting.ToModel(point);
            // Blends by height in the part's own space, before it is posed: a point halfway up
            // gets an even mix.
            const Vec3 color = glm::mix(Toned(lowColor.value_or(setting.color), 0), Toned(setting.color, 0),
                                        (point.position.y - lowest.position.y) / height);
            _vertices.push_back({.position = position,
                                 .normal = normal,
                                 .color = {ToByte(color.r), ToByte(color.g), ToByte(color.b), 255},
                                 .bone = std::uint8_t(setting.bone),
                                 .gloss = ToByte(setting.gloss),
                                 .glow = ToByte(setting.glow),
                                 .ink = ToByte(setting.ink)});
        }
        for (auto index = surface.indices.begin(); index != surface.indices.end(); index += 3) {
            _triangles.push_back(Clockwise({first + index[0], first + index[1], first + index[2]}));
        }
    }

    Triangle Clockwise(Triangle triangle) const {
        const MeshVertex& a = _vertices[triangle[0]];
        const MeshVertex& b = _vertices[triangle[1]];
        const MeshVertex& c = _vertices[triangle[2]];
        // Mirroring reverses a triangle's winding. If the cross product of its sides points
        // against the vertices' normals, swapping two corners turns it back.
        if (glm::dot(glm::cross(b.position - a.position, c.position - a.position), a.normal + b.normal + c.normal) <
            0) {
            std::swap(triangle[1], triangle[2]);
        }
        return triangle;
    }

    bool IsHidden(const Triangle& triangle) const {
        // One ball must hold all three corners; being convex, it then holds the whole triangle.
        // The bone has to match, or a moving joint could lay the gap bare. The first corner's bone
        // speaks for all, since a triangle comes from one surface with one bone.
        return std::ranges::any_of(_solids, [&](const Solid& solid) {
            return solid.bone == _vertices[triangle[0]].bone && std::ranges::all_of(triangle, [&](std::uint32_t index) {
                       return glm::length(Apply(solid.toUnitBall, _vertices[index].position)) < 1;
                   });
        });
    }

    int _detail;
    Figure _figure;
    std::vector<MeshVertex> _vertices;
    std::vector<Triangle> _triangles;
    std::vector<Solid> _solids;
};

/// Walks the parts as `FigureBuilder` places them, but counts where it would add.
class FigureSize {
public:
    void AddCopies(const ModelPart& part, std::uint64_t times, const Parts& guests = {}) {
        // Copies multiply down the tree: 3 mirrored copies on a part placed twice make 12. A
        // negative count becomes 0, since as an unsigned number it would be huge.
        times *= std::uint64_t(std::max(part.count, 0)) * (part.mirror ? 2 : 1);
        if (times > 0) {
            Add(part, times, guests);
        }
    }

private:
    void Add(const ModelPart& part, std::uint64_t times, Parts attachments) {
        // Checked before going deeper, so that neither count can overflow and the walk stays short.
        _parts += times;
        if (_parts > MOST_PLACED_PARTS) {
            throw DataException("the model places more than {} parts, counting every copy", MOST_PLACED_PARTS);
        }
        _points += times * PointsOf(part);
        if (_points > MOST_FIGURE_POINTS) {
            throw DataException("the model has more than {} points, counting every copy", MOST_FIGURE_POINTS);
        }
        for (const ModelPart& attached : part.parts) {
            attachments.push_back(&attached);
        }
        if (part.use) {
            AddCopies(*part.use, times, attachments);
            return;
        }
        for (const ModelPart* attached : attachments) {
            AddCopies(*attached, times);
        }
    }

    std::uint64_t PointsOf(const ModelPart& part) {
        // Keyed by address, so a part that is placed many times is tessellated only once.
        const auto [known, isNew] = _pointsOfPart.try_emplace(&part, 0);
        if (isNew) {
            known->second = Tessellate(part, 1).points.size();
        }
        return known->second;
    }

    std::uint64_t _parts = 0;
    std::uint64_t _points = 0;
    std::map<const ModelPart*, std::uint64_t> _pointsOfPart;
};

} // namespace

void CheckFigureSize(const ModelPart& root) {
    FigureSize().AddCopies(root, 1);
}

std::optional<int> Figure::FindBone(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    return found == bones.end() ? std::nullopt : std::optional(int(found - bones.begin()));
}

Figure BuildFigure(const ModelPart& root, int detail) {
    FigureBuilder builder(detail);
    builder.AddCopies(root, {});
    return builder.Finish();
}

} // namespace Engine
