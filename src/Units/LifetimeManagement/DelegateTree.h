#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Units/LifetimeManagement/LifetimeList.h"
#include "Units/LifetimeManagement/ListenerList.h"

#include <any>
#include <array>

namespace Mabrion::LifetimeManagement {

/// Callbacks that take the type of the node that holds them, which only those who register them know.
class TypedCallbacks {
public:
    template <class T>
    Engine::Signal<T&>& As() {
        if (!_signal) {
            _signal = std::make_shared<Engine::Signal<T&>>();
            _invoke = [](const void* signal, ILifetime& object) {
                static_cast<const Engine::Signal<T&>*>(signal)->Invoke(dynamic_cast<T&>(object));
            };
        }
        return *static_cast<Engine::Signal<T&>*>(_signal.get());
    }

    void Invoke(ILifetime& object) const {
        if (_signal) {
            _invoke(_signal.get(), object);
        }
    }

private:
    std::shared_ptr<void> _signal;
    void (*_invoke)(const void* signal, ILifetime& object) = nullptr;
};

/// One value for each `LifetimeStep`.
template <class T>
struct PerStep {
    T& operator[](LifetimeStep step) { return values[std::size_t(step)]; }

    std::array<T, 3> values;
};

/// The registry's node for one lifetime type: all that is registered for the type, its live list, and its place among
/// the other types. A report runs through the node of the object's class, then its ancestors', then its interfaces'.
///
/// An exception from a listener ends the dispatch and reaches the reporter; the live lists are right by then.
class DelegateTreeBase {
public:
    /// What is registered for one instance.
    struct InstanceEntry {
        Engine::Ref<ILifetime> instance;
        ListenerList observers;
        PerStep<TypedCallbacks> callbacks;
        PerStep<TypedCallbacks> oneTimeCallbacks;
    };

    explicit DelegateTreeBase(const Engine::Type& type);

    const std::shared_ptr<LifetimeListBase>& ListBase() const { return _lifetimeList; }

    /// Names a base class or an interface of the type: classes first, the nearest first.
    void AddSupertype(DelegateTreeBase& node) { _supertypes.push_back(&node); }
    /// Names a node that instances of the type perceive or observe, through that interface of theirs.
    void AddSubject(DelegateTreeBase& node, const Engine::Type& listenerInterface);
    /// Enters its live list into those of its supertypes.
    void LinkList();

    void InvokeConstructed(ILifetime& object);
    void InvokeInitialized(ILifetime& object);
    void InvokeDisposed(ILifetime& object);
    /// Throws if the object is still initialized.
    void InvokeDestroyed(ILifetime& object);

    // Each tells only what this node holds for the object, and this node's perceivers.
    void InvokeConstructedSilent(ILifetime& object) { InvokeSilent(LifetimeStep::Constructed, object); }
    void InvokeInitializedSilent(ILifetime& object) { InvokeSilent(LifetimeStep::Initialized, object); }
    void InvokeDisposedSilent(ILifetime& object) { InvokeSilent(LifetimeStep::Disposed, object); }

    /// Registers it and, if it is new, tells it of the construction of every listed instance.
    void AddPerceiverOnConstructed(ILifetimeListener& perceiver);
    /// Tells it of the initialization of every listed instance, initialized or not.
    void AddPerceiverOnInitialized(ILifetimeListener& perceiver);
    /// If it was registered, tells it of the disposal of every listed instance.
    void RemovePerceiver(ILifetimeListener& perceiver);

    void AddObserver(ILifetime& instance, ILifetimeListener& observer, bool forceCachedEvents);
    void RemoveObserver(ILifetime& instance, ILifetimeListener& observer, bool forceCachedEvents);
    /// Ends all that it observes here, and tells it of the disposal of those instances that are still listed.
    void RemoveObserver(ILifetimeListener& observer);

    TypedCallbacks& Callbacks(LifetimeStep step) { return _callbacks[step]; }
    Engine::Signal<ILifetime&>& GeneralCallbacks(LifetimeStep step) { return _generalCallbacks[step]; }
    InstanceEntry& EntryFor(ILifetime& instance);
    /// Null if nothing was ever registered for the instance.
    std::shared_ptr<InstanceEntry> FindEntry(const ILifetime& instance) const;

private:
    template <class T>
    friend class DelegateTree;

    struct Subject {
        DelegateTreeBase* node;
        const Engine::Type* listenerInterface;
    };

    void InvokeSilent(LifetimeStep step, ILifetime& object);
    void NotifySupertypes(LifetimeStep step, ILifetime& object);
    void NotifyInstanceListeners(LifetimeStep step, ILifetime& object);
    void InvokeCallbacks(LifetimeStep step, ILifetime& object);
    void Replay(LifetimeStep step, ILifetimeListener& listener) const;
    ILifetimeListener& ListenerOf(ILifetime& object, const Subject& subject) const;

    const Engine::Type& _type;
    std::vector<DelegateTreeBase*> _supertypes;
    std::vector<Subject> _autoPerceive;
    std::vector<Subject> _observableInstancesTrees;

    std::shared_ptr<LifetimeListBase> _lifetimeList;
    std::any _typedList;
    ListenerList _perceivers;
    PerStep<TypedCallbacks> _callbacks;
    PerStep<Engine::Signal<ILifetime&>> _generalCallbacks;
    Engine::OrderedMap<std::int32_t, std::shared_ptr<InstanceEntry>> _instances;
};

/// The node of `T`, seen with its type.
template <class T>
class DelegateTree {
public:
    explicit DelegateTree(DelegateTreeBase& node) : _node(&node) {}

    DelegateTreeBase& Base() const { return *_node; }
    Engine::Signal<T&>& Callbacks(LifetimeStep step) const { return _node->Callbacks(step).template As<T>(); }

    const LifetimeList<T>& GetCachedList() const {
        if (!_node->_typedList.has_value()) {
            _node->_typedList = LifetimeList<T>(_node->ListBase());
        }
        return std::any_cast<const LifetimeList<T>&>(_node->_typedList);
    }

    /// The first of the live list, or null.
    T* GetCached() const { return dynamic_cast<T*>(_node->ListBase()->TryGetAtIndex(0).Get()); }

private:
    DelegateTreeBase* _node;
};

} // namespace Mabrion::LifetimeManagement
