/*
 * Sinks a button by the offset of its shadow while it is pressed, and invokes `_onPointerDown` on
 * the press and again after ever shorter waits while it is held. `Start` records the resting
 * position and the shadow's offset, from which all later moves are reckoned. The pointer handlers
 * set the hold state and start the move, `Update` does the repeating, and `FitShadow` follows the
 * tween.
 */
#include "UI/UIFramework/Components/UIPushableButton.h"

#include "Engine/Core/Fields.h"
#include "Engine/Input/EventTrigger.h"
#include "Engine/Widgets/WidgetTweens.h"

namespace Trelvik::UIFramework::Components {
namespace {

using namespace Engine;

constexpr float PUSH_SECONDS = 0.2f;

} // namespace

REGISTER_TYPE(UIPushableButton, Widget);

void UIPushableButton::Describe(Fields<UIPushableButton>& fields) {
    fields.Needs<EventTrigger>();
    fields.Add("_onPointerDown", &UIPushableButton::_onPointerDown);
    fields.Required("_shadow", &UIPushableButton::_shadow);
    fields.Add("_holdable", &UIPushableButton::_holdable);
    fields.Add("_initialDelay", &UIPushableButton::_initialDelay);
    fields.Add("_acceleration", &UIPushableButton::_acceleration);
    fields.Add("_minInterval", &UIPushableButton::_minInterval);
}

void UIPushableButton::Start() {
    // Read once. Each press and release moves to a height reckoned from this one, so a change of
    // height made elsewhere after `Start` is undone at the next press.
    _startAnchor = GetRectTransform().AnchoredPosition();
    _shadowEffect = _shadow->Distance().y;
    _currentDelay = _initialDelay;

    auto& eventTrigger = RequireComponent<EventTrigger>();
    eventTrigger.Add({EventTriggerType::PointerDown, {this, &UIPushableButton::OnPointerDown}});
    eventTrigger.Add({EventTriggerType::PointerUp, {this, &UIPushableButton::OnPointerUp}});
}

void UIPushableButton::Update() {
    if (!_holdable || !_hold) {
        return;
    }
    _timeSinceLastInvoke += Time::DeltaTime();
    if (_currentDelay <= _timeSinceLastInvoke) {
        _onPointerDown.Invoke();
        // Time beyond the wait is dropped, so a long frame fires once and not several times to
        // catch up.
        _timeSinceLastInvoke = 0;
        // With the default values a held button fires on the press, then after waits of 0.5, 0.4,
        // 0.3, 0.2 and 0.1 seconds, and from then on every 0.05, where the minimum stops the wait
        // from reaching zero.
        _currentDelay = std::max(_currentDelay - _acceleration, _minInterval);
    }
}

void UIPushableButton::OnPointerDown(PointerEvent& event) {
    event.Use();
    _timeSinceLastInvoke = 0;
    _currentDelay = _initialDelay;
    _hold = true;
    _onPointerDown.Invoke();
    MoveTo(_startAnchor.y + _shadowEffect, Ease::Unset);
}

void UIPushableButton::OnPointerUp(PointerEvent& event) {
    event.Use();
    _hold = false;
    MoveTo(_startAnchor.y, Ease::OutBack);
}

void UIPushableButton::MoveTo(float y, Ease ease) {
    // Two tweens would otherwise write the same height, as when the release comes before the
    // sinking is done.
    CompleteAnimations();
    Tweens::AnchoredMoveY(GetRectTransform(), y, PUSH_SECONDS)
        .SetEase(ease)
        .SetClock(Clock::Unscaled)
        .OnUpdate({this, &UIPushableButton::FitShadow});
}

void UIPushableButton::FitShadow() {
    // Takes the button's move off the shadow's offset, so that the shadow seems to stay where it
    // is. With an offset of -8, a button at rest has -8, one that has sunk by 3 has -5, and one
    // fully pressed has 0.
    _shadow->SetDistance(
        {_shadow->Distance().x, _shadowEffect + _startAnchor.y - GetRectTransform().AnchoredPosition().y});
}

// Ends every tween on this transform, including any that other code started there.
void UIPushableButton::CompleteAnimations() const {
    for (const Tween& tween : Tweens::Of(GetTransform())) {
        tween.CompleteAndKill();
    }
}

} // namespace Trelvik::UIFramework::Components
