#pragma once

#include "Engine/Widgets/WidgetTweens.h"

namespace Trelvik::UIFramework::Components {

/// Fades the alpha group on its object in and out.
class FadeGroup final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<FadeGroup>& fields);

    void Show();
    /// The group catches the pointer until it has faded out.
    void Hide();
    /// Catches the pointer whatever `blockRaycasts` says.
    void ShowImmediate();
    void HideImmediate();

private:
    void OnCreate() override;

    float duration = 1;
    Engine::Ease showEase = Engine::Ease::Linear;
    Engine::Ease hideEase = Engine::Ease::Linear;
    bool blockRaycasts = true;

    Engine::Ref<Engine::AlphaGroup> _canvasGroup;
    Engine::Tween _animation;
};

/// Fades a group out as soon as any key or pointer is down.
class HideOnAnyInput final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<HideOnAnyInput>& fields);

private:
    // After the tweens, so that a fade that starts anew in every frame still advances.
    void LateUpdate() override;

    Engine::Ref<FadeGroup> fadeGroup;
};

} // namespace Trelvik::UIFramework::Components
