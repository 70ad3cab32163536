#pragma once

#include "Engine/Assets/WiredEvent.h"
#include "Engine/Input/PointerEvent.h"
#include "Engine/Tweens/Ease.h"
#include "Engine/Widgets/Graphic.h"

namespace Trelvik::UIFramework::Components {

/// A button that sinks onto its shadow and fires on the press; a holdable one repeats, ever faster. It needs an
/// `EventTrigger` on its object.
class UIPushableButton final : public Engine::Widget {
public:
    static void Describe(Engine::Fields<UIPushableButton>& fields);

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override { CompleteAnimations(); }

    void OnPointerDown(Engine::PointerEvent& event);
    void OnPointerUp(Engine::PointerEvent& event);
    void MoveTo(float y, Engine::Ease ease);
    void FitShadow();
    void CompleteAnimations() const;

    Engine::WiredEvent _onPointerDown;
    Engine::Ref<Engine::Shadow> _shadow;
    bool _holdable = false;
    float _initialDelay = 0.5f;
    /// How much shorter each wait is than the one before.
    float _acceleration = 0.1f;
    float _minInterval = 0.05f;

    Engine::Vec2 _startAnchor{0};
    float _shadowEffect = 0;
    float _currentDelay = 0;
    float _timeSinceLastInvoke = 0;
    bool _hold = false;
};

} // namespace Trelvik::UIFramework::Components
