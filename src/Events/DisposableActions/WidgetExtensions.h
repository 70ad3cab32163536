#pragma once

#include "Engine/Input/EventTrigger.h"
#include "Engine/Widgets/Button.h"
#include "Events/DisposableActions/ObservableExtensions.h"

namespace Trelvik::DisposableActions {

/// The subscription to a widget's event. It may outlive the widget.
class UiEventObserver final : public IObserver<> {
public:
    UiEventObserver(Engine::WiredEvent& uiEvent, Engine::Delegate<> action)
        : _uiEvent(uiEvent.Listeners()), _action(std::move(action)) {}

    void Subscribe();
    void OnNotify() override { _action(); }
    void Dispose() override;

private:
    std::weak_ptr<Engine::Signal<>> _uiEvent;
    Engine::Delegate<> _action;
};

/// The subscription to one kind of an event trigger's events, from its construction on. It may outlive the trigger.
class EventTriggerObserver final : public IObserver<Engine::PointerEvent&> {
public:
    EventTriggerObserver(Engine::EventTrigger& eventTrigger, Engine::EventTriggerType triggerType,
                         Engine::Delegate<Engine::PointerEvent&> action);

    void OnNotify(Engine::PointerEvent& payload) override { _action(payload); }
    void Dispose() override;

private:
    Engine::Ref<Engine::EventTrigger> _eventTrigger;
    Engine::EventTrigger::Entry _entry;
    Engine::Delegate<Engine::PointerEvent&> _action;
};

inline namespace ObservableExtensions {

Subscription<Engine::IDisposable> AddListener(Engine::WiredEvent& uiEvent, Engine::Delegate<> action);
Subscription<Engine::IDisposable> AddListener(Engine::Button& button, Engine::Delegate<> action);
Subscription<Engine::IDisposable> AddListener(Engine::EventTrigger& eventTrigger, Engine::EventTriggerType triggerType,
                                              Engine::Delegate<Engine::PointerEvent&> action);

} // namespace ObservableExtensions
} // namespace Trelvik::DisposableActions
