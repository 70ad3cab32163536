/*
 * Scales a button on press and release, and passes drags and scrolling on to the `ScrollView`
 * above it. `OnEnable` adds the listeners through `Listen` and `Forward`, and `_entries` holds
 * them until `OnDisable`. The press, the shake and the spring back share `_animation`, so each has
 * to end the one before it.
 */
#include "UI/UIFramework/Components/UIScalableButton.h"

#include "Engine/Core/Fields.h"
#include "Engine/Input/EventTrigger.h"
#include "Engine/Tweens/Tweens.h"
#include "Events/DisposableActions/WidgetExtensions.h"

namespace Trelvik::UIFramework::Components {
namespace {

using namespace Engine;

constexpr float PRESSED_SCALE = 0.9f;
constexpr float SCALE_SECONDS = 0.2f;
constexpr float SHAKE_SECONDS = 0.5f;
constexpr Tweens::Shake REFUSAL{.strength = 2, .vibrato = 15, .randomness = 90, .fadeOut = true};

} // namespace

REGISTER_TYPE(UIScalableButton, Behaviour);

void UIScalableButton::Describe(Fields<UIScalableButton>& fields) {
    fields.Needs<EventTrigger>();
    fields.Add("_interactable", &UIScalableButton::_interactable);
    fields.Operation("SetInteractable", &UIScalableButton::SetInteractable);
}

void UIScalableButton::OnEnable() {
    Listen(EventTriggerType::PointerDown, {this, &UIScalableButton::OnPointerDown});
    Listen(EventTriggerType::PointerUp, {this, &UIScalableButton::OnPointerUp});
    // Looked up at each enabling, so a button moved to another list while disabled scrolls the new
    // one. Outside a list nothing is forwarded.
    if (ScrollView* list = GetSceneObject().GetComponentInParent<ScrollView>()) {
        Forward(EventTriggerType::BeginDrag, list, &ScrollView::OnBeginDrag);
        Forward(EventTriggerType::Drag, list, &ScrollView::OnDrag);
        Forward(EventTriggerType::EndDrag, list, &ScrollView::OnEndDrag);
        Forward(EventTriggerType::Scroll, list, &ScrollView::OnScroll);
    }
}

void UIScalableButton::OnDisable() {
    // `OnEnable` adds all the listeners again, so any left here would handle each event twice.
    _entries.Dispose();
    _animation.CompleteAndKill();
}

void UIScalableButton::Listen(EventTriggerType type, Delegate<PointerEvent&> callback) {
    DisposableActions::AddListener(RequireComponent<EventTrigger>(), type, std::move(callback)).AddTo(_entries);
}

void UIScalableButton::Forward(EventTriggerType type, Ref<ScrollView> list, ScrollHandler handler) {
    // A drag lets go of the press, so a shrunken button springs back before the list gets the
    // event. A button that only shakes is still at scale 1 and is left to finish.
    const auto forward = [this, type, list, handler](PointerEvent& event) {
        event.Use();
        if (GetTransform().LocalScale() != Vec3(1)) {
            // The start of a drag only kills the tween, so a button caught at 0.95 springs back
            // from there; the other events first take the tween to its end.
            type == EventTriggerType::BeginDrag ? _animation.Kill() : _animation.CompleteAndKill();
            SpringBack();
        }
        ((*list).*handler)(event);
    };
    Listen(type, {this, forward});
}

void UIScalableButton::OnPointerDown(PointerEvent& event) {
    event.Use();
    // Completed and not just killed, as a shake stopped halfway would leave the button shifted and
    // the next one would start from there.
    _animation.CompleteAndKill();
    _animation = _interactable ? Tweens::Scale(GetTransform(), Vec3(PRESSED_SCALE), SCALE_SECONDS)
                               : Tweens::ShakePosition(GetTransform(), SHAKE_SECONDS, REFUSAL);
    _animation.SetEase(Ease::OutQuad).SetClock(Clock::Unscaled);
}

void UIScalableButton::OnPointerUp(PointerEvent& event) {
    event.Use();
    if (_interactable) {
        // Takes an unfinished press straight to 0.9, so that even a quick tap springs back from
        // the full dip. A button that is not interactable has no dip to undo, and its shake runs
        // on after the release.
        _animation.CompleteAndKill();
        SpringBack();
    }
}

void UIScalableButton::SpringBack() {
    _animation = Tweens::Scale(GetTransform(), Vec3(1), SCALE_SECONDS).SetEase(Ease::OutBack).SetClock(Clock::Unscaled);
}

} // namespace Trelvik::UIFramework::Components
