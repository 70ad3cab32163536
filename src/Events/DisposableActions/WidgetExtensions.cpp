#include "Events/DisposableActions/WidgetExtensions.h"

namespace Trelvik::DisposableActions {

using namespace Engine;

void UiEventObserver::Subscribe() {
    if (const auto listeners = _uiEvent.lock()) {
        listeners->Add(_action).Release();
    }
}

void UiEventObserver::Dispose() {
    if (const auto listeners = _uiEvent.lock()) {
        listeners->Remove(_action);
    }
}

// The entry gets a callback of its own, so that it differs from every other entry with the same action, and keeps
// working when this observer is dropped without being disposed.
EventTriggerObserver::EventTriggerObserver(EventTrigger& eventTrigger, EventTriggerType triggerType,
                                           Delegate<PointerEvent&> action)
    : _eventTrigger(eventTrigger),
      _entry{triggerType, [action](PointerEvent& event) { action(event); }},
      _action(std::move(action)) {
    eventTrigger.Add(_entry);
}

void EventTriggerObserver::Dispose() {
    if (_eventTrigger) {
        _eventTrigger->Remove(_entry);
    }
}

Subscription<IDisposable> ObservableExtensions::AddListener(WiredEvent& uiEvent, Delegate<> action) {
    const auto observer = std::make_shared<UiEventObserver>(uiEvent, std::move(action));
    observer->Subscribe();
    return Subscription<IDisposable>(observer);
}

Subscription<IDisposable> ObservableExtensions::AddListener(Button& button, Delegate<> action) {
    return AddListener(button.OnClick(), std::move(action));
}

Subscription<IDisposable> ObservableExtensions::AddListener(EventTrigger& eventTrigger, EventTriggerType triggerType,
                                                            Delegate<PointerEvent&> action) {
    return Subscription<IDisposable>(
        std::make_shared<EventTriggerObserver>(eventTrigger, triggerType, std::move(action)));
}

} // namespace Trelvik::DisposableActions
