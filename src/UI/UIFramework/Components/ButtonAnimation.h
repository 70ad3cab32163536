/*
 * Turns pointer events into scale tweens: a press goes to scaleMultiplier, and a click or an exit
 * goes back to 1, all through ScaleTo. Stop and WaitForCompletion act on the latest tween.
 */
#pragma once

#include "Engine/Input/PointerEvent.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tweens/Tween.h"

namespace Trelvik::UIFramework::Components {

/// Scales its object from a press until the click, or until the pointer leaves.
class ButtonAnimation final : public Engine::Behaviour,
                              public Engine::IPointerDownHandler,
                              public Engine::IPointerClickHandler,
                              public Engine::IPointerHoverHandler {
public:
    static void Describe(Engine::Fields<ButtonAnimation>& fields);

    bool IsActive() const { return isActive; }
    // Only keeps new tweens from starting. One that is running goes on unless Stop is called.
    void SetIsActive(bool value) { isActive = value; }

    void Stop() { _animation.Kill(); }
    Engine::Task<> WaitForCompletion() const { return _animation.Completion(); }

private:
    void OnCreate() override;
    void OnPointerDown(Engine::PointerEvent&) override { ScaleTo(scaleMultiplier, downDuration); }
    void OnPointerClick(Engine::PointerEvent&) override { ScaleTo(1, upDuration); }
    void OnPointerExit(Engine::PointerEvent&) override { ScaleTo(1, upDuration); }
    void ScaleTo(float multiplier, float duration);

    bool isActive = true;
    float scaleMultiplier = 0;
    float downDuration = 0;
    float upDuration = 0;

    // Multipliers apply to this scale, so 1 means the object's own size.
    Engine::Vec3 _startScale{1};
    Engine::Tween _animation;
};

} // namespace Trelvik::UIFramework::Components
