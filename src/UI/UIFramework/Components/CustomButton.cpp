/*
 * Turns pointer events into button events, animations and launched instructions, and refuses taps
 * that come too soon. OnEnable starts the waiting times, OnPointerDown marks a pointer that
 * presses while the button is locked, and OnPointerUp and OnPointerClick ignore a marked pointer.
 * The mark lasts until that pointer's click or its next accepted press.
 */
#include "UI/UIFramework/Components/CustomButton.h"

#include "Engine/Core/Time.h"

namespace Trelvik::UIFramework::Components {

using namespace Engine;

REGISTER_TYPE(CustomButton, Widget);

void CustomButton::Describe(Fields<CustomButton>& fields) {
    fields.Add("interactable", &CustomButton::interactable);
    fields.Add("ignoresTapsAfterAppearing", &CustomButton::ignoresTapsAfterAppearing);
    fields.Add("ignoresTapsUntilLeftAloneFor", &CustomButton::ignoresTapsUntilLeftAloneFor);
    fields.Add("DownAnimation", &CustomButton::DownAnimation);
    fields.Add("UpAnimation", &CustomButton::UpAnimation);
    fields.Add("ClickInstructions", &CustomButton::ClickInstructions);
    fields.Inject(&CustomButton::_launcher);
    fields.Operation("SetInteractable", &CustomButton::SetInteractable);
}

void CustomButton::SetInteractable(bool value) {
    interactable = value;
    OnInteractableChanged.Invoke(value);
}

bool CustomButton::IsAppearing() const {
    const double now = Time::Now(Clock::Unscaled);
    // With times of 0.5 and 1 and an appearance at 10, a press at 10.6 is past the first wait but
    // not the second, which it restarts. The next press is taken from 11.6 on.
    return now - _appearedAt < ignoresTapsAfterAppearing ||
           (IsWaitingToBeLeftAlone() && now - _leftAloneSince < ignoresTapsUntilLeftAloneFor);
}

bool CustomButton::IsWaitingToBeLeftAlone() const {
    return ignoresTapsUntilLeftAloneFor > 0 && !_hasTakenATap;
}

void CustomButton::OnCreate() {
    // Both animations take their resting state here, before either has moved the target.
    DownAnimation.Initialize();
    UpAnimation.Initialize();
}

void CustomButton::OnEnable() {
    _appearedAt = Time::Now(Clock::Unscaled);
    _leftAloneSince = _appearedAt;
    _hasTakenATap = false;
}

void CustomButton::OnPointerDown(PointerEvent& event) {
    if (!GroupsAreInteractable() || IsAppearing()) {
        _lockedPresses.Add(event.pointer);
        if (IsWaitingToBeLeftAlone()) {
            _leftAloneSince = Time::Now(Clock::Unscaled);
        }
        return;
    }
    _lockedPresses.Remove(event.pointer);
    if (interactable) {
        PlayAnimation(DownAnimation);
        OnDown.Invoke();
    }
}

void CustomButton::OnPointerUp(PointerEvent& event) {
    // The mark is only read here, because OnPointerClick still needs it.
    if (interactable && !_lockedPresses.Contains(event.pointer)) {
        PlayAnimation(UpAnimation);
        OnUp.Invoke();
    }
}

void CustomButton::OnPointerClick(PointerEvent& event) {
    // Removed ahead of the other tests, so the mark goes even if the click is refused for another
    // reason.
    const bool pressedWhileLocked = _lockedPresses.Remove(event.pointer);
    if (!interactable || pressedWhileLocked || !GroupsAreInteractable() || IsAppearing()) {
        return;
    }
    // Ends the wait to be left alone until the next OnEnable.
    _hasTakenATap = true;
    if (!ClickInstructions.empty()) {
        _sequence->Children = ClickInstructions;
        _launcher->Launch(_sequence);
    }
    OnClick.Invoke();
}

void CustomButton::PlayAnimation(Animation::ScriptableAnimation& animation) {
    // Without a processor, the animation played before is left running.
    if (animation.Processor) {
        StopAnimation();
        _lastAnimation = &animation;
        Detach(animation.Play());
    }
}

void CustomButton::StopAnimation() const {
    if (_lastAnimation) {
        _lastAnimation->Stop();
    }
}

} // namespace Trelvik::UIFramework::Components
