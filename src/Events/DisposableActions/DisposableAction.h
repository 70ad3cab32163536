#pragma once

#include "Engine/Core/CopyOnWriteList.h"
#include "Events/DisposableActions/ObservableExtensions.h"

namespace Trelvik::DisposableActions {

/// The program's event, without a payload or with one. `Invoke` notifies the observers that were listed when it
/// began, in the order they were added; an exception from one of them ends the delivery and reaches the caller.
template <class... Payload>
class DisposableAction : public IObservable<Payload...> {
public:
    void AddListener(std::shared_ptr<IObserver<Payload...>> observer) override { _observers.Add(std::move(observer)); }

    /// Of an observer that was added twice, the later entry goes.
    void RemoveListener(const IObserver<Payload...>& observer) override {
        _observers.RemoveLast([&observer](const auto& listed) { return listed.get() == &observer; });
    }

    void Invoke(Payload... payload) override {
        // Holding the snapshot lets a listener change the list, or destroy the event.
        if (const auto observers = _observers.Snapshot()) {
            for (const auto& observer : *observers) {
                observer->OnNotify(payload...);
            }
        }
    }

    std::size_t ListenerCount() const { return _observers.Count(); }

private:
    Engine::CopyOnWriteList<std::shared_ptr<IObserver<Payload...>>> _observers;
};

} // namespace Trelvik::DisposableActions
