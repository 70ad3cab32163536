/*
 * Places children along one axis by giving each a slot. UpdateLayout works in two passes: Measure
 * adds up the fixed lengths and gaps and counts the stretching children, then the second pass
 * shares out the spare room and walks an offset along the line. Both passes must pick the same
 * children, or the lengths would not add up.
 */
#include "Engine/Widgets/LayoutGroup.h"

#include "Engine/Core/Fields.h"
#include "Engine/Widgets/Painting/Quads.h"

namespace Engine {
namespace {

RectTransform* AsActiveRect(Transform* child) {
    return child->GetSceneObject().IsActiveSelf() ? AsRect(child) : nullptr;
}

} // namespace

REGISTER_TYPE(LayoutGroup, Widget);

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
    fields.Add("direction", &LayoutGroup::direction);
    fields.Add("alignment", &LayoutGroup::alignment);
    fields.Add("spacing", &LayoutGroup::spacing);
    fields.Add("padding", &LayoutGroup::padding);
    fields.Add("fitsContent", &LayoutGroup::fitsContent);
}

void LayoutGroup::OnDisable() {
    // While it is only hidden, its children keep their places.
    if (IsEnabled()) {
        return;
    }
    // Inactive children are included, since they may still hold a slot from when they were active.
    for (Transform* child : GetTransform().Children()) {
        if (RectTransform* rect = AsRect(child)) {
            rect->SetSlot(std::nullopt);
        }
    }
}

LayoutGroup::Needs LayoutGroup::Measure() const {
    Needs needs;
    float gap = 0;
    for (Transform* child : GetTransform().Children()) {
        if (const RectTransform* rect = AsActiveRect(child)) {
            const bool stretches = rect->Stretches(Axis());
            // The gap is 0 before the first child and the spacing from then on: three children of
            // 10 with a spacing of 5 need 40.
            needs.length += std::exchange(gap, spacing) + (stretches ? 0 : rect->Size()[Axis()]);
            needs.stretchingCount += stretches;
        }
    }
    return needs;
}

void LayoutGroup::UpdateLayout() {
    const int axis = Axis();
    const Needs needs = Measure();
    RectTransform& own = GetRectTransform();
    // This comes before the area is read below, so that the room already has the new length.
    if (fitsContent) {
        Vec2 size = own.Size();
        size[axis] = needs.length + Insets::From(padding).Total()[axis];
        own.SetSize(size);
    }

    const Rect room = Inset(own.Area(), Insets::From(padding));
    const float spare = room.Size()[axis] - needs.length;
    // A spare length of 60 gives an offset of 0, 30 or 60 for start, centre or end. It is negative
    // when the children overflow, which a centred line then does at both ends.
    float offset = needs.stretchingCount > 0 ? 0 : spare * static_cast<float>(alignment) / 2;
    for (Transform* child : own.Children()) {
        if (RectTransform* rect = AsActiveRect(child)) {
            // Overflow leaves stretching children a length of 0, not a negative one. The count is
            // at least 1 here, as Measure counted this child.
            const float length = rect->Stretches(axis)
                                     ? std::max(spare, 0.0f) / static_cast<float>(needs.stretchingCount)
                                     : rect->Size()[axis];
            Rect slot = room;
            // A column runs down from max.y: in a room from 0 to 100, a first child of 30 gets 70
            // to 100.
            slot.min[axis] = direction == Direction::Row ? room.min.x + offset : room.max.y - offset - length;
            slot.max[axis] = slot.min[axis] + length;
            rect->SetSlot(slot);
            offset += length + spacing;
        }
    }
}

} // namespace Engine
