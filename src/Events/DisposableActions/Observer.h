#pragma once

#include "Engine/Core/Delegate.h"
#include "Engine/Core/IDisposable.h"

#include <utility>

namespace Trelvik::DisposableActions {

/// A listener of an event with that payload, or with none. Disposing it ends the subscription.
template <class... Payload>
class IObserver : public Engine::IDisposable {
public:
    virtual void OnNotify(Payload... payload) = 0;
    /// Whether it has ended its subscription for good. One that keeps no such state never has.
    virtual bool IsDisposed() const { return false; }
};

/// An event. It keeps its observers alive until they are removed.
template <class... Payload>
class IObservable {
public:
    IObservable() = default;
    virtual ~IObservable() = default;
    IObservable(const IObservable&) = delete;
    IObservable& operator=(const IObservable&) = delete;

    virtual void AddListener(std::shared_ptr<IObserver<Payload...>> observer) = 0;
    virtual void RemoveListener(const IObserver<Payload...>& observer) = 0;
    virtual void Invoke(Payload... payload) = 0;

    /// Expires with the event, which is how an observer can outlive it.
    std::weak_ptr<IObservable> Watch() {
        if (!_self) {
            _self = std::shared_ptr<IObservable>(this, [](IObservable*) {});
        }
        return _self;
    }

private:
    std::shared_ptr<IObservable> _self;
};

/// The base of listeners. Constructing one does not subscribe it.
template <class... Payload>
class Observer : public IObserver<Payload...> {
public:
    /// Unsubscribes once; does nothing after that, or when the event is gone.
    void Dispose() override {
        if (std::exchange(_disposed, true)) {
            return;
        }
        if (const auto observable = _observable.lock()) {
            observable->RemoveListener(*this);
        }
    }
    bool IsDisposed() const override { return _disposed; }

protected:
    explicit Observer(IObservable<Payload...>& observable) : _observable(observable.Watch()) {}

private:
    std::weak_ptr<IObservable<Payload...>> _observable;
    bool _disposed = false;
};

/// The observer that calls an action.
template <class... Payload>
class ActionObserver final : public Observer<Payload...> {
public:
    ActionObserver(IObservable<Payload...>& observable, Engine::Delegate<Payload...> action)
        : Observer<Payload...>(observable), _action(std::move(action)) {}

    void OnNotify(Payload... payload) override { _action(payload...); }

private:
    Engine::Delegate<Payload...> _action;
};

} // namespace Trelvik::DisposableActions
