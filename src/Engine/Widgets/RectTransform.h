#pragma once

#include "Engine/Scene/Transform.h"

#include <optional>

namespace Engine {

/// Where in its parent a rectangle is fastened: to a point, along a line, or to all four sides.
enum class Anchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Centre,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    StretchTop,
    StretchAcross,
    StretchBottom,
    StretchLeft,
    StretchDown,
    StretchRight,
    Stretch,
};

/// The point or the stretch that an anchor names, in shares of the parent from its bottom left corner.
Rect SharesOf(Anchor anchor);

/// A widget's rectangle, which follows its parent's. In a template, with y pointing up:
///
///     {}                                                                  fills its parent
///     { "margin": [20, 0, 20, 40] }                                       ...but for left, top, right and bottom
///     { "size": [400, 120], "position": [0, -300] }                       from the parent's centre
///     { "anchor": "TopRight", "size": 120, "position": [-40, -40] }       corner to corner
///     { "anchor": "StretchTop", "size": [0, 200] }                        as wide as its parent
///
/// "anchorMin" and "anchorMax" give the anchor as shares instead. "pivot" is the point that is positioned and about
/// which the rectangle turns and scales; unless given, it lies where the anchor does. The objects below a rectangle
/// are rectangles without saying so.
class RectTransform final : public Transform {
public:
    static void Describe(Fields<RectTransform>& fields);

    /// In its own space, whose origin is the pivot.
    Rect Area() const { return _area; }

    /// The pivot's offset from the anchor.
    Vec2 AnchoredPosition() const { return position; }
    void SetAnchoredPosition(Vec2 value);
    void SetLocalPosition(Vec3 value) override;

    bool Stretches(int axis) const;
    /// Along an axis on which it stretches, this is added to the parent's size.
    Vec2 Size() const { return size.value_or(Vec2(0)); }
    void SetSize(Vec2 value);

    /// Has it anchor itself in that part of its parent instead of the whole. For layout groups and canvases.
    void SetSlot(std::optional<Rect> slot);

private:
    void OnCreate() override { Place(); }
    void OnParentChanged() override { SetSlot(std::nullopt); }

    Rect Anchors() const;
    Rect ParentArea() const;
    void Place();

    std::optional<Anchor> anchor;
    std::optional<Vec2> anchorMin;
    std::optional<Vec2> anchorMax;
    std::optional<Vec2> pivot;
    std::optional<Vec2> size;
    Vec2 position{0};
    Vec4 margin{0};

    std::optional<Rect> _slot;
    Vec2 _anchorPoint{0};
    Rect _area;
};

/// Null for an object that has a plain transform.
inline RectTransform* AsRect(Transform* transform) {
    return dynamic_cast<RectTransform*>(transform);
}

} // namespace Engine
