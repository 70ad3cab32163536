/*
 * Shows and hides an element by moving its group's alpha between 0 and 1 and switching whether it
 * catches the pointer. The tasks step the alpha frame by frame and use `_goal` to tell which call
 * is current, the routines run a tween held in `_animation`, and the immediate forms set both
 * values directly.
 */
#include "UI/UIFramework/UIElement.h"

#include "Engine/Core/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Widgets/AlphaGroup.h"

namespace Trelvik::UIFramework {

using namespace Engine;

REGISTER_TYPE(UIElement, Mabrion::LifetimeManagement::LifetimeBehaviour);

void UIElement::Describe(Fields<UIElement>& fields) {
    fields.Needs<AlphaGroup>();
    fields.Add("_duration", &UIElement::_duration);
    fields.Operation("Show", &UIElement::Show);
    fields.Operation("Hide", &UIElement::Hide);
    fields.Operation("ShowImmediate", &UIElement::ShowImmediate);
    fields.Operation("HideImmediate", &UIElement::HideImmediate);
    fields.Operation("SetInteractable", &UIElement::SetInteractable);
    fields.Operation("SetBlockRaycasts", &UIElement::SetBlockRaycasts);
}

AlphaGroup& UIElement::CanvasGroup() {
    if (!_canvasGroup) {
        _canvasGroup = RequireComponent<AlphaGroup>();
    }
    return *_canvasGroup;
}

Task<> UIElement::MoveAlphaTo(float goal) {
    _goal = goal;
    // Set before the first step, so `IsActive` changes at the start of the fade and a vanishing
    // element already lets the pointer through.
    SetBlockRaycasts(goal > 0);
    // A call with another goal changes `_goal`, which ends this loop at its next test. The exact
    // comparison relies on `MoveTowards` stopping on the goal itself.
    while (_goal == goal && CanvasGroup().Alpha() != goal) {
        // With a duration of 0.5 and a frame of 0.1 seconds, the alpha moves by 0.2. A duration of
        // zero gives a step of 1, the whole range, and avoids the division.
        CanvasGroup().SetAlpha(
            MoveTowards(CanvasGroup().Alpha(), goal, _duration > 0 ? Time::DeltaTime() / _duration : 1));
        co_await NextFrame();
    }
}

void UIElement::StartFade(float goal) {
    // Stops the previous fade, or two tweens would pull the same alpha towards different goals.
    _animation.Kill();
    SetBlockRaycasts(goal > 0);
    _animation = Tweens::Fade(CanvasGroup(), goal, _duration);
}

Routine UIElement::ShowRoutine() {
    StartFade(1);
    co_yield NEXT_FRAME;
}

Routine UIElement::HideRoutine() {
    StartFade(0);
    co_yield _animation.Completion();
}

void UIElement::ShowImmediate() {
    CanvasGroup().SetAlpha(1);
    SetBlockRaycasts(true);
}

void UIElement::HideImmediate() {
    CanvasGroup().SetAlpha(0);
    SetBlockRaycasts(false);
}

} // namespace Trelvik::UIFramework
