#pragma once

#include "Engine/Core/CopyOnWriteList.h"
#include "Events/DisposableActions/ObservableExtensions.h"

namespace Trelvik::DisposableActions {

/// The program's event, without a payload or with one. `Invoke` notifies the observers that were listed when it
/// began, in the order they were added; an exception from one of them ends the delivery and reaches the caller.
///
/// An observer that `RemoveListener` takes out during an invocation is still notified in it. One that is disposed
/// during it is not, since its owner may be gone: disposal is how an owner ends its subscriptions in its teardown.
template <class... Payload>
class DisposableAction : public IObservable<Payload...> {
public:
    void AddListener(std::shared_ptr<IObserver<Payload...>> observer) override {
        _observers.Add(std::make_shared<Entry>(std::move(observer)));
    }

    /// Of an observer that was added twice, the later entry goes.
    void RemoveListener(const IObserver<Payload...>& observer) override {
        const auto removed =
            _observers.RemoveLast([&observer](const auto& entry) { return entry->observer.get() == &observer; });
        if (removed) {
            (*removed)->isTakenOut = true;
        }
    }

    void Invoke(Payload... payload) override {
        // Holding the snapshot lets a listener change the list, or destroy the event.
        if (const auto entries = _observers.Snapshot()) {
            for (const auto& entry : *entries) {
                if (!entry->isTakenOut || !entry->observer->IsDisposed()) {
                    entry->observer->OnNotify(payload...);
                }
            }
        }
    }

    std::size_t ListenerCount() const { return _observers.Count(); }

private:
    struct Entry {
        explicit Entry(std::shared_ptr<IObserver<Payload...>> observer) : observer(std::move(observer)) {}

        std::shared_ptr<IObserver<Payload...>> observer;
        /// Seen by the invocations under way, whose snapshots still hold the entry.
        bool isTakenOut = false;
    };

    Engine::CopyOnWriteList<std::shared_ptr<Entry>> _observers;
};

} // namespace Trelvik::DisposableActions
