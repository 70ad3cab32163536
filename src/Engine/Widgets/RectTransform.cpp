/*
 * Works out a rectangle's area and position from its parent's area and its own anchor, pivot, size
 * and margin. Place runs from the top down: a changed area makes it place the child rectangles,
 * which read that area in turn. The position setters skip this and only keep the anchored and the
 * local position in step, using the anchor point that Place stored last.
 */
#include "Engine/Widgets/RectTransform.h"

#include "Engine/Core/Fields.h"
#include "Engine/Widgets/Painting/Quads.h"

#include <glm/common.hpp>

namespace Engine {

Rect SharesOf(Anchor anchor) {
    switch (anchor) {
    case Anchor::StretchTop: return {{0, 1}, {1, 1}};
    case Anchor::StretchAcross: return {{0, 0.5f}, {1, 0.5f}};
    case Anchor::StretchBottom: return {{0, 0}, {1, 0}};
    case Anchor::StretchLeft: return {{0, 0}, {0, 1}};
    case Anchor::StretchDown: return {{0.5f, 0}, {0.5f, 1}};
    case Anchor::StretchRight: return {{1, 0}, {1, 1}};
    case Anchor::Stretch: return {{0, 0}, {1, 1}};
    default:
        const int cell = static_cast<int>(anchor);
        // The nine points are numbered row by row from the top, while shares count from the
        // bottom. Right is 5, so column 2 and row 1 give (1, 0.5).
        const Vec2 point = Vec2(cell % 3, 2 - cell / 3) * 0.5f;
        return {point, point};
    }
}

REGISTER_TYPE(RectTransform, Transform);

void RectTransform::Describe(Fields<RectTransform>& fields) {
    fields.Add("anchor", &RectTransform::anchor);
    fields.Add("anchorMin", &RectTransform::anchorMin);
    fields.Add("anchorMax", &RectTransform::anchorMax);
    fields.Add("pivot", &RectTransform::pivot);
    fields.Add("size", &RectTransform::size);
    fields.Add("position", &RectTransform::position);
    fields.Add("margin", &RectTransform::margin);
    fields.AfterRead(&RectTransform::Place);
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    position = value;
    Transform::SetLocalPosition({_anchorPoint + position, LocalPosition().z});
}

void RectTransform::SetLocalPosition(Vec3 value) {
    // Worked backwards from the anchor point, so that the next Place, which applies the anchored
    // position again, leaves the object where it was put.
    position = Vec2(value) - _anchorPoint;
    Transform::SetLocalPosition(value);
}

bool RectTransform::Stretches(int axis) const {
    return Anchors().Size()[axis] != 0;
}

void RectTransform::SetSize(Vec2 value) {
    // An unset size differs from every value, even zero, and setting one can turn the default
    // anchor from Stretch to Centre.
    if (std::exchange(size, value) != value) {
        Place();
    }
}

void RectTransform::SetSlot(std::optional<Rect> slot) {
    _slot = slot;
    Place();
}

Rect RectTransform::Anchors() const {
    const Rect named = SharesOf(anchor.value_or(size ? Anchor::Centre : Anchor::Stretch));
    return {anchorMin.value_or(named.min), anchorMax.value_or(named.max)};
}

Rect RectTransform::ParentArea() const {
    if (_slot) {
        return *_slot;
    }
    const RectTransform* parent = AsRect(Parent());
    return parent ? parent->Area() : Rect();
}

void RectTransform::Place() {
    const Rect anchors = Anchors();
    const Rect room = Inset(ParentArea(), Insets::From(margin));
    const Rect span{glm::mix(room.min, room.max, anchors.min), glm::mix(room.min, room.max, anchors.max)};
    const Vec2 ownPivot = pivot.value_or(anchorMin || anchorMax ? Vec2(0.5f) : anchors.Centre());
    // Size adds to the anchored span: in a parent of 800 by 600 without margins, StretchTop with
    // size (0, 200) spans 800 by 0 and becomes 800 by 200. A negative size shrinks the span, down
    // to zero at most.
    const Vec2 extent = glm::max(span.Size() + Size(), 0.0f);

    _anchorPoint = glm::mix(span.min, span.max, ownPivot);
    SetAnchoredPosition(position);

    const Rect area{-extent * ownPivot, extent * (1.0f - ownPivot)};
    // Children depend on this area but not on the position, so an unchanged area ends the pass
    // here.
    if (std::exchange(_area, area) == area) {
        return;
    }
    for (Transform* child : Children()) {
        if (RectTransform* rect = AsRect(child)) {
            rect->Place();
        }
    }
}

} // namespace Engine
