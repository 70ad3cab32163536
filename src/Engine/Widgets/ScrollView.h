#pragma once

#include "Engine/Input/PointerEvent.h"
#include "Engine/Widgets/Widget.h"

namespace Engine {

/// Lets drags and the wheel move a child that is larger than its own rectangle, as far as the child's edges. A flung
/// child glides on. Put a `Clip` beside it to hide what reaches out.
class ScrollView final : public Widget, public IDragHandler {
public:
    static void Describe(Fields<ScrollView>& fields);

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

private:
    void LateUpdate() override;
    Vec2 ToOwnSpace(Vec2 pixel) const;
    void MoveContent(Vec2 step);

    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    float unitsPerNotch = 120;
    /// The share of a glide's speed that is left after a second.
    float glide = 0.05f;

    /// Where the dragging pointer last was.
    std::optional<Vec2> _grip;
    Vec2 _draggedThisFrame{0};
    Vec2 _velocity{0};
};

} // namespace Engine
