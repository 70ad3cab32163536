#pragma once

#include "Engine/Tasks/Routine.h"
#include "Engine/Widgets/WidgetTweens.h"
#include "Units/LifetimeManagement/LifetimeBehaviour.h"

namespace Trelvik::UIFramework {

/// A part of the UI that is shown and hidden through the alpha group on its object.
class UIElement : public Mabrion::LifetimeManagement::LifetimeBehaviour {
public:
    static void Describe(Engine::Fields<UIElement>& fields);

    Engine::AlphaGroup& CanvasGroup();
    bool IsActive() { return CanvasGroup().BlocksRaycasts(); }

    /// Each moves the alpha at a steady rate, until it has arrived or the other takes over.
    Engine::Task<> Show() { return MoveAlphaTo(1); }
    Engine::Task<> Hide() { return MoveAlphaTo(0); }

    /// Ends after one frame, while the fade goes on.
    Engine::Routine ShowRoutine();
    /// Ends with the fade.
    Engine::Routine HideRoutine();

    void ShowImmediate();
    void HideImmediate();
    void SetInteractable(bool value) { CanvasGroup().SetInteractable(value); }
    void SetBlockRaycasts(bool value) { CanvasGroup().SetBlocksRaycasts(value); }

private:
    Engine::Task<> MoveAlphaTo(float goal);
    void StartFade(float goal);

    float _duration = 0;

    Engine::Ref<Engine::AlphaGroup> _canvasGroup;
    Engine::Tween _animation;
    float _goal = 0;
};

} // namespace Trelvik::UIFramework
