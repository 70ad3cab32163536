#pragma once

#include "Engine/Core/Object.h"
#include "Units/LifetimeManagement/ILifetime.h"

#include <memory>

namespace Mabrion::LifetimeManagement {

/// The steps of a lifetime that can be listened to.
enum class LifetimeStep { Constructed, Initialized, Disposed };

/// A perceiver or an observer as the registry sees it. One that is freed while registered hears nothing more.
class ILifetimeListener {
public:
    ILifetimeListener() = default;
    ILifetimeListener(const ILifetimeListener&) = delete;
    ILifetimeListener& operator=(const ILifetimeListener&) = delete;
    virtual ~ILifetimeListener() = default;

private:
    friend class ListenerList;

    virtual void Hear(LifetimeStep step, ILifetime& object) = 0;

    /// Owns nothing; it is there to be watched.
    std::shared_ptr<ILifetimeListener> _presence{this, [](ILifetimeListener*) {}};
};

class IPerceiverBase : public ILifetimeListener {};
class IObserverBase : public ILifetimeListener {};

/// Hears the steps of objects that are a `T`, in the role of a perceiver or an observer.
template <class T, class Role>
class ILifetimeSubscriber : public Role {
public:
    static void Describe(Engine::Fields<ILifetimeSubscriber>& fields) {
        fields.Interface();
        fields.template Extends<Role>();
        fields.template TypeArgument<T>();
    }

    virtual void OnConstructed(T& object) = 0;
    virtual void OnInitialized(T& object) = 0;
    virtual void OnDisposed(T& object) = 0;

private:
    void Hear(LifetimeStep step, ILifetime& object) final {
        T& subject = dynamic_cast<T&>(object);
        switch (step) {
        case LifetimeStep::Constructed: return OnConstructed(subject);
        case LifetimeStep::Initialized: return OnInitialized(subject);
        case LifetimeStep::Disposed: return OnDisposed(subject);
        }
    }
};

/// Hears every `T`. A lifetime class that is registered with it as a base perceives by itself, from its construction
/// to its disposal.
template <class T>
using ILifetimePerceiver = ILifetimeSubscriber<T, IPerceiverBase>;

/// Hears chosen instances of `T`. A lifetime class that is registered with it as a base stops at its disposal.
template <class T>
using ILifetimeObserver = ILifetimeSubscriber<T, IObserverBase>;

} // namespace Mabrion::LifetimeManagement
