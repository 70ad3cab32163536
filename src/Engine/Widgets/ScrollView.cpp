/*
 * Moves a content rectangle by drags, wheel and glide. While a drag lasts, its steps move the
 * content at once and LateUpdate blends them into a velocity, which carries the content on after
 * release. Every movement goes through MoveContent, which holds it to the limits.
 */
#include "Engine/Widgets/ScrollView.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Time.h"
#include "Engine/Widgets/Canvas.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace Engine {
namespace {

/// A fling has about the speed of the drag's last this many seconds.
constexpr float FLING_MEMORY = 0.05f;
/// In units a second.
constexpr float SLOWEST_GLIDE = 5;

} // namespace

REGISTER_TYPE(ScrollView, Widget);

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Required("content", &ScrollView::content);
    fields.Add("horizontal", &ScrollView::horizontal);
    fields.Add("vertical", &ScrollView::vertical);
    fields.Add("unitsPerNotch", &ScrollView::unitsPerNotch);
    fields.Add("glide", &ScrollView::glide);
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    if (IsActiveAndEnabled() && GroupsAreInteractable()) {
        // An empty grip makes OnDrag ignore the pointer, so a drag that begins while the view is
        // not interactable stays without effect until its end.
        _grip = ToOwnSpace(event.pressPosition);
        _velocity = Vec2(0);
    }
}

void ScrollView::OnDrag(PointerEvent& event) {
    if (!_grip) {
        return;
    }
    const Vec2 step = ToOwnSpace(event.position) - *_grip;
    *_grip += step;
    _draggedThisFrame += step;
    MoveContent(step);
}

void ScrollView::OnEndDrag(PointerEvent&) {
    _grip.reset();
}

void ScrollView::OnScroll(PointerEvent& event) {
    if (IsActiveAndEnabled() && GroupsAreInteractable()) {
        // Stops a running glide, which would otherwise carry on after the wheel's step.
        _velocity = Vec2(0);
        // A plain wheel also serves a view that only moves sideways.
        MoveContent(-unitsPerNotch * (vertical ? event.notches : Vec2(event.notches.x - event.notches.y, 0)));
    }
}

void ScrollView::LateUpdate() {
    const float seconds = Time::DeltaTime(Clock::Unscaled);
    const Vec2 dragged = std::exchange(_draggedThisFrame, Vec2(0));
    if (_grip && seconds > 0) {
        // A frame of 0.01 s moves the velocity a fifth of the way to the current speed, one of
        // 0.05 s or more replaces it. Frames without movement count as speed zero, so holding
        // still before release takes the fling away.
        _velocity = glm::mix(_velocity, dragged / seconds, std::min(seconds / FLING_MEMORY, 1.0f));
    } else if (glm::length(_velocity) > SLOWEST_GLIDE) {
        // The power makes the decay independent of the frame rate: at a glide of 0.05, half a
        // second leaves about 0.22 of the speed.
        _velocity *= std::pow(glide, seconds);
        MoveContent(_velocity * seconds);
    }
}

Vec2 ScrollView::ToOwnSpace(Vec2 pixel) const {
    return GetTransform().InverseTransformPoint({Canvas::FromScreen(pixel), 0});
}

void ScrollView::MoveContent(Vec2 step) {
    const Rect view = GetRectTransform().Area();
    const Vec2 position = content->LocalPosition();
    // The steps that bring the far and the near edges together. For a view from 0 to 100 and
    // content from 0 to 300 they are -200 and 0. Content smaller than the view gives a least above
    // the most and stays put.
    const Vec2 least = view.max - (position + content->Area().max);
    const Vec2 most = view.min - (position + content->Area().min);
    for (const int axis : {0, 1}) {
        const bool moves = (axis == 0 ? horizontal : vertical) && least[axis] < most[axis];
        step[axis] = moves ? glm::clamp(step[axis], least[axis], most[axis]) : 0;
    }
    content->SetAnchoredPosition(content->AnchoredPosition() + step);
}

} // namespace Engine
