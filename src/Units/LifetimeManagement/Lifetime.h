#pragma once

#include "Engine/Scene/Component.h"
#include "Units/LifetimeManagement/DelegateTree.h"

namespace Mabrion::LifetimeManagement {

/// The lifetime registry: passes each object's reports on to whoever follows it, its class, a base or an interface.
/// It makes itself on first use. Once the application quits, every operation does nothing and returns nothing.
///
/// A type that is not a registered lifetime type gives a `KeyNotFoundException`.
class Lifetime final : public Engine::Behaviour {
public:
    template <class T>
    using Callback = std::type_identity_t<Engine::Delegate<T&>>;
    using enum LifetimeStep;

    static void Describe(Engine::Fields<Lifetime>& fields);

    static bool IsRunning();
    static Lifetime* Instance();

    static void OnConstructed(ILifetime& object);
    static void OnInitialized(ILifetime& object);
    static void OnDisposed(ILifetime& object);
    static void OnDestroyed(ILifetime& object);

    /// Every constructed and not yet disposed `T`.
    template <class T>
    static const LifetimeList<T>* GetList() {
        const auto tree = TreeOf<T>();
        return tree ? &tree->GetCachedList() : nullptr;
    }

    template <class T>
    static T* GetCached() {
        const auto tree = TreeOf<T>();
        return tree ? tree->GetCached() : nullptr;
    }

    // Callbacks for every instance of a type. One that is added twice is called twice.

    static void AddConstructedCallback(const Engine::Type& type, Callback<ILifetime> callback);
    static void AddInitializedCallback(const Engine::Type& type, Callback<ILifetime> callback);
    static void AddDisposedCallback(const Engine::Type& type, Callback<ILifetime> callback);
    static void RemoveInitializedCallback(const Engine::Type& type, const Callback<ILifetime>& callback);
    static void RemoveDisposedCallback(const Engine::Type& type, const Callback<ILifetime>& callback);

    template <class T>
    static void AddConstructedCallback(const Callback<T>& callback) {
        Add<T>(Constructed, callback);
    }
    template <class T>
    static void AddInitializedCallback(const Callback<T>& callback) {
        Add<T>(Initialized, callback);
    }
    template <class T>
    static void AddDisposedCallback(const Callback<T>& callback) {
        Add<T>(Disposed, callback);
    }
    template <class T>
    static void RemoveInitializedCallback(const Callback<T>& callback) {
        Remove<T>(Initialized, callback);
    }
    template <class T>
    static void RemoveDisposedCallback(const Callback<T>& callback) {
        Remove<T>(Disposed, callback);
    }

    /// Either may be empty. With `useCached` the first is called for every listed instance, initialized or not.
    template <class T>
    static void AddCallbacks(const Callback<T>& initializedCallback, const Callback<T>& disposedCallback,
                             bool useCached) {
        Add<T>(Initialized, initializedCallback);
        Add<T>(Disposed, disposedCallback);
        if (useCached) {
            CallForListed<T>(initializedCallback);
        }
    }

    /// Either may be empty. With `forceDisposed` the second is called for every listed instance.
    template <class T>
    static void RemoveCallbacks(const Callback<T>& initializedCallback, const Callback<T>& disposedCallback,
                                bool forceDisposed) {
        Remove<T>(Initialized, initializedCallback);
        Remove<T>(Disposed, disposedCallback);
        if (forceDisposed) {
            CallForListed<T>(disposedCallback);
        }
    }

    // Callbacks for one instance, kept until it is destroyed. One for a step that the instance has already reached is
    // called at once; the "once" forms then keep nothing.

    template <class T>
    static void AddInstanceConstructedCallback(T& instance, const Callback<T>& callback) {
        AddForInstance(Constructed, instance, callback);
    }
    template <class T>
    static void AddInstanceInitializedCallback(T& instance, const Callback<T>& callback) {
        AddForInstance(Initialized, instance, callback);
    }
    template <class T>
    static void AddInstanceDisposedCallback(T& instance, const Callback<T>& callback) {
        AddForInstance(Disposed, instance, callback);
    }
    template <class T>
    static void OnConstructedCallbackOnce(T& instance, const Callback<T>& callback) {
        CallOnce(Constructed, instance, callback);
    }
    template <class T>
    static void OnInitializedCallbackOnce(T& instance, const Callback<T>& callback) {
        CallOnce(Initialized, instance, callback);
    }
    template <class T>
    static void RemoveInstanceConstructedCallback(T& instance, const Callback<T>& callback) {
        RemoveForInstance(Constructed, instance, callback);
    }
    template <class T>
    static void RemoveInstanceInitializedCallback(T& instance, const Callback<T>& callback) {
        RemoveForInstance(Initialized, instance, callback);
    }
    template <class T>
    static void RemoveInstanceDisposedCallback(T& instance, const Callback<T>& callback) {
        RemoveForInstance(Disposed, instance, callback);
    }

    /// With `forceCachedEvents`, the observer of an initialized instance hears of its construction at once.
    template <class T>
    static void AddObserver(T& instance, ILifetimeObserver<T>& observer, bool forceCachedEvents) {
        if (const auto tree = TreeOf<T>()) {
            tree->Base().AddObserver(instance, observer, forceCachedEvents);
        }
    }

    /// With `forceCachedEvents`, the observer of an initialized instance hears of its disposal at once.
    template <class T>
    static void RemoveObserver(T* instance, ILifetimeObserver<T>& observer, bool forceCachedEvents) {
        if (const auto tree = instance ? TreeOf<T>() : std::nullopt) {
            tree->Base().RemoveObserver(*instance, observer, forceCachedEvents);
        }
    }

    /// The perceiver hears of the construction and then the initialization of every listed instance.
    template <class T>
    static void AddPerceiver(ILifetimePerceiver<T>& perceiver) {
        if (const auto tree = TreeOf<T>()) {
            tree->Base().AddPerceiverOnConstructed(perceiver);
            tree->Base().AddPerceiverOnInitialized(perceiver);
        }
    }

    /// The perceiver hears of the disposal of every listed instance.
    template <class T>
    static void RemovePerceiver(ILifetimePerceiver<T>& perceiver) {
        if (const auto tree = TreeOf<T>()) {
            tree->Base().RemovePerceiver(perceiver);
        }
    }

private:
    static void InitializeOnLoad();
    void OnCreate() override;
    void OnDestroy() override { StopIfInUse(); }
    void OnApplicationQuit() override { StopIfInUse(); }
    void StopIfInUse() const;

    void ConstructTypes();
    DelegateTreeBase* AddTreeType(const Engine::Type& type);
    void ConstructTrees();

    /// Null while the registry is not running.
    static DelegateTreeBase* TreeOf(const Engine::Type& type);
    static bool HasReached(const ILifetime& instance, LifetimeStep step);

    template <class T>
    static std::optional<DelegateTree<T>> TreeOf() {
        DelegateTreeBase* const node = TreeOf(Engine::TypeOf<T>());
        return node ? std::optional(DelegateTree<T>(*node)) : std::nullopt;
    }

    template <class T>
    static void Add(LifetimeStep step, const Callback<T>& callback) {
        if (const auto tree = TreeOf<T>(); tree && callback) {
            tree->Callbacks(step).Add(callback).Release();
        }
    }

    template <class T>
    static void Remove(LifetimeStep step, const Callback<T>& callback) {
        if (const auto tree = TreeOf<T>()) {
            tree->Callbacks(step).Remove(callback);
        }
    }

    template <class T>
    static void CallForListed(const Callback<T>& callback) {
        const auto list = GetList<T>();
        for (int index = 0; list && callback && index < list->Count(); ++index) {
            callback((*list)[index]);
        }
    }

    template <class T>
    static void AddForInstance(LifetimeStep step, T& instance, const Callback<T>& callback) {
        if (const auto tree = TreeOf<T>()) {
            tree->Base().EntryFor(instance).callbacks[step].template As<T>().Add(callback).Release();
            if (HasReached(instance, step)) {
                callback(instance);
            }
        }
    }

    template <class T>
    static void CallOnce(LifetimeStep step, T& instance, const Callback<T>& callback) {
        const auto tree = TreeOf<T>();
        if (tree && HasReached(instance, step)) {
            callback(instance);
        } else if (tree) {
            tree->Base().EntryFor(instance).oneTimeCallbacks[step].template As<T>().Add(callback).Release();
        }
    }

    template <class T>
    static void RemoveForInstance(LifetimeStep step, T& instance, const Callback<T>& callback) {
        const auto tree = TreeOf<T>();
        if (const auto entry = tree ? tree->Base().FindEntry(instance) : nullptr) {
            entry->callbacks[step].template As<T>().Remove(callback);
        }
    }

    Engine::OrderedMap<const Engine::Type*, std::unique_ptr<DelegateTreeBase>> _delegateTrees;
};

namespace LifetimeExtensions {

template <class T>
void AddObserver(T& instance, ILifetimeObserver<T>& observer, bool forceCachedEvents) {
    Lifetime::AddObserver(instance, observer, forceCachedEvents);
}

template <class T>
void RemoveObserver(T* instance, ILifetimeObserver<T>& observer, bool forceCachedEvents) {
    Lifetime::RemoveObserver(instance, observer, forceCachedEvents);
}

} // namespace LifetimeExtensions
} // namespace Mabrion::LifetimeManagement
