#pragma once

#include "Engine/Input/EventTrigger.h"
#include "Engine/Tweens/Tween.h"
#include "Engine/Widgets/ScrollView.h"
#include "Events/DisposableActions/CompositeDisposable.h"

namespace Trelvik::UIFramework::Components {

/// A button that shrinks while it is held, or shakes if it is not interactable. Dragging across it scrolls the list
/// that it is in. It needs an `EventTrigger` on its object.
class UIScalableButton final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<UIScalableButton>& fields);

    void SetInteractable(bool value) { _interactable = value; }

private:
    using ScrollHandler = void (Engine::ScrollView::*)(Engine::PointerEvent&);

    void OnEnable() override;
    void OnDisable() override;

    void Listen(Engine::EventTriggerType type, Engine::Delegate<Engine::PointerEvent&> callback);
    void Forward(Engine::EventTriggerType type, Engine::Ref<Engine::ScrollView> list, ScrollHandler handler);
    void OnPointerDown(Engine::PointerEvent& event);
    void OnPointerUp(Engine::PointerEvent& event);
    void SpringBack();

    bool _interactable = true;

    Engine::Tween _animation;
    DisposableActions::CompositeDisposable _entries;
};

} // namespace Trelvik::UIFramework::Components
