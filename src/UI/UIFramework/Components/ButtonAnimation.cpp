/*
 * Scales the object relative to the scale that it had in OnCreate.
 */
#include "UI/UIFramework/Components/ButtonAnimation.h"

#include "Engine/Core/Fields.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweens/Tweens.h"

namespace Trelvik::UIFramework::Components {

using namespace Engine;

REGISTER_TYPE(ButtonAnimation, Behaviour);

void ButtonAnimation::Describe(Fields<ButtonAnimation>& fields) {
    fields.Add("IsActive", &ButtonAnimation::isActive);
    fields.Add("scaleMultiplier", &ButtonAnimation::scaleMultiplier);
    fields.Add("downDuration", &ButtonAnimation::downDuration);
    fields.Add("upDuration", &ButtonAnimation::upDuration);
    fields.Operation("SetIsActive", &ButtonAnimation::SetIsActive);
    fields.Operation("Stop", &ButtonAnimation::Stop);
}

void ButtonAnimation::OnCreate() {
    _startScale = GetTransform().LocalScale();
}

void ButtonAnimation::ScaleTo(float multiplier, float duration) {
    // While inactive, presses and releases are ignored, but a running tween goes on.
    if (isActive) {
        Stop();
        // Multiplies the first scale, not the present one, so quick presses do not add up: 2 goes
        // to 1.8 with a multiplier of 0.9, and back to 2 with 1.
        _animation = Tweens::Scale(GetTransform(), _startScale * multiplier, duration).SetEase(Ease::OutCubic);
    }
}

} // namespace Trelvik::UIFramework::Components
