#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tweens/Tweens.h"

namespace Trelvik::UIFramework::Components {

/// Has an arrow squash and hop for as long as it is enabled, in unscaled time.
class UIArrowUpAnimation final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<UIArrowUpAnimation>& fields);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    float _jumpHeight = 10;

    Engine::Tween _animation;
    Engine::Vec3 _startPosition{0};
};

/// Has a button dip and bounce back now and then, in unscaled time.
class UIButtonAnimation final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<UIButtonAnimation>& fields);

private:
    void OnEnable() override;
    void OnDisable() override;

    float startDelay = 2;
    float delay = 4;
    /// The share of its size that it loses.
    float scaleFactor = 0.2f;

    Engine::Tween _animation;
    Engine::Vec3 _startScale{1};
};

} // namespace Trelvik::UIFramework::Components
