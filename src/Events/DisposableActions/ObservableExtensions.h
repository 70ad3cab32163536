#pragma once

#include "Engine/Tasks/Task.h"
#include "Events/DisposableActions/CompositeDisposable.h"
#include "Events/DisposableActions/Observer.h"

namespace Trelvik::DisposableActions {

/// The observer that subscribing made. It stays subscribed until it is disposed, whether or not this is kept:
///
///     AddListener(wallet.OnChanged, {this, &Counter::Show}).AddTo(_compositeDisposable);
template <class T>
class Subscription : public std::shared_ptr<T> {
public:
    explicit Subscription(std::shared_ptr<T> observer) : std::shared_ptr<T>(std::move(observer)) {}

    void AddTo(IGroupedDisposable& group) const { group.Add(*this); }
};

// Inline, so that a call finds these through its event argument.
inline namespace ObservableExtensions {

template <class... Payload>
Subscription<IObserver<Payload...>> AddListener(IObservable<Payload...>& observable,
                                                std::type_identity_t<Engine::Delegate<Payload...>> action) {
    auto observer = std::make_shared<ActionObserver<Payload...>>(observable, std::move(action));
    observable.AddListener(observer);
    return Subscription<IObserver<Payload...>>(std::move(observer));
}

/// Notifies the observer once, for a listener that also wants the present state.
template <class... Payload>
Subscription<IObserver<Payload...>> WithInvoke(Subscription<IObserver<Payload...>> observer,
                                               std::type_identity_t<Payload>... value) {
    observer->OnNotify(value...);
    return observer;
}

void AddTo(std::shared_ptr<Engine::IDisposable> disposable, IGroupedDisposable& group);

/// Completes in the first update phase after the event's next invocation, never inside it.
Engine::Task<> AsTask(IObservable<>& observable);

} // namespace ObservableExtensions
} // namespace Trelvik::DisposableActions
