#pragma once

#include "Units/LifetimeManagement/LifetimeBehaviour.h"
#include "Units/UnitFramework/AbilityList.h"
#include "Units/UnitFramework/IUnit.h"

namespace Mabrion::UnitFramework {

/// Owns the abilities on the objects below its own, down to any nested unit: takes each of them through every step of
/// its lifetime before it reports that step itself, and holds them off while it is inactive.
class UnitBase : public LifetimeManagement::LifetimeBehaviour, public virtual IUnitBase, public Deactivatable {
public:
    /// Whether an ability is of exactly that class, or a lookup has found one under it. Never searches.
    bool HasAbility(const Engine::Type& type) const { return _abilities.Cached(type) != nullptr; }
    template <class T>
    bool HasAbility() const {
        return HasAbility(Engine::TypeOf<T>());
    }

    IAbilityBase* GetBaseAbility(const Engine::Type& type) final {
        return _abilities.Find(type, AbilityList::IsExactly);
    }

    bool IsActive() const final { return _isActive; }
    Engine::Signal<IUnitBase&>& Activated() final { return _activated; }
    Engine::Signal<IUnitBase&>& Deactivated() final { return _deactivated; }

protected:
    void Construct() override;
    void Initialize() override;
    void Dispose() override;
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}

private:
    template <class U>
    friend class Unit;

    /// Where an ability came from, which says what of it the unit destroys at the end.
    enum class Origin { Elsewhere, Copy, NewObject };

    virtual const Engine::Type& UnitType() const = 0;
    virtual void RaiseInitialized() = 0;
    virtual void RaiseAdded(AbilityBase& ability) = 0;
    virtual void RaiseRemoved(AbilityBase& ability) = 0;

    void OnDeactivatorsChanged() final;
    void UpdateState();
    void GatherAbilities(const Engine::Transform& parent);
    void ForEachAbility(const std::function<void(AbilityBase&)>& action);

    AbilityBase& AddCopy(const AbilityBase& abilityTemplate);
    void AddStarted(AbilityBase& ability, const Engine::Type& key);
    AbilityBase& AddOnNewObject(const Engine::Type& type, const std::function<void(AbilityBase&)>& createCallback);
    void Register(AbilityBase& ability, const Engine::Type& key, Origin origin);
    void StartAdded(AbilityBase& ability);
    void Remove(AbilityBase& ability);

    AbilityList _abilities;
    std::vector<Engine::Ref<AbilityBase>> _addedPoolAbilities;
    std::vector<Engine::Ref<AbilityBase>> _addedNewObjectAbilities;
    Engine::Signal<IUnitBase&> _activated;
    Engine::Signal<IUnitBase&> _deactivated;
    bool _canUpdateState = false;
    bool _isActive = false;
};

/// The base of the unit class `U`.
template <class U>
class Unit : public UnitBase, public IUnit<U> {
public:
    static void Describe(Engine::Fields<Unit>& fields) { fields.template Extends<UnitBase, IUnit<U>>(); }

    /// The first ability that is a `T`, or an empty `Ref`. Costs one probe of a map after the first time.
    template <class T>
    Engine::Ref<T> GetAbility() {
        return As<T>(_abilities.Find(Engine::TypeOf<T>(), [](const AbilityBase& ability, const Engine::Type&) {
            return dynamic_cast<const T*>(&ability) != nullptr;
        }));
    }
    template <class T>
    Engine::Ref<T> TryGetAbility() {
        return GetAbility<T>();
    }

    /// The ability of exactly that class, or an empty `Ref`.
    Engine::Ref<IAbility<U>> GetAbility(const Engine::Type& type) {
        return dynamic_cast<IAbility<U>*>(GetBaseAbility(type));
    }
    Engine::Ref<IAbility<U>> TryGetAbility(const Engine::Type& type) { return GetAbility(type); }

    template <class T>
    std::vector<Engine::Ref<T>> GetAbilities() const {
        std::vector<Engine::Ref<T>> found;
        for (const auto& ability : _abilities.All()) {
            if (T* match = dynamic_cast<T*>(ability.Get())) {
                found.emplace_back(match);
            }
        }
        return found;
    }

    // Where the unit has an ability of that class already, each `AddAbility` returns that one and makes nothing.

    /// Copies the template's object to the unit's place. The copy goes with the unit's disposal.
    template <std::derived_from<Ability<U>> T>
    T& AddAbility(const T& abilityTemplate) {
        AbilityBase* const present = _abilities.Cached(Engine::TypeOf(abilityTemplate));
        return present ? *As<T>(present) : AddExistedAbility(abilityTemplate);
    }

    /// As above, but always makes a copy.
    template <std::derived_from<Ability<U>> T>
    T& AddExistedAbility(const T& abilityTemplate) {
        return *As<T>(&AddCopy(abilityTemplate));
    }

    /// Copies the object in its own local pose, and starts its `T` at once whatever the unit's state. The copy
    /// outlasts the unit's disposal.
    template <std::derived_from<Ability<U>> T>
    T& AddAbility(const Engine::SceneObject& abilityTemplate) {
        if (AbilityBase* present = _abilities.Cached(Engine::TypeOf<T>())) {
            return *As<T>(present);
        }
        T& copy = Engine::Instantiate(abilityTemplate.RequireComponent<T>(), {&GetTransform()});
        AddStarted(copy, Engine::TypeOf<T>());
        return copy;
    }

    /// Makes the ability on a new object, which goes with the unit's disposal. The callback can set it up.
    template <std::derived_from<Ability<U>> T>
    T& AddAbility(const std::type_identity_t<std::function<void(T&)>>& createCallback = {}) {
        return *As<T>(&AddOnNewObject(Engine::TypeOf<T>(), [&](AbilityBase& ability) {
            if (createCallback) {
                createCallback(*As<T>(&ability));
            }
        }));
    }
    IAbility<U>& AddAbility(const Engine::Type& type, const std::function<void(IAbilityBase&)>& createCallback = {}) {
        return dynamic_cast<IAbility<U>&>(AddOnNewObject(type, createCallback));
    }

    /// Takes on an ability that exists already. The unit never destroys it.
    template <class T>
    void RegisterAbility(T& ability) {
        Register(dynamic_cast<Ability<U>&>(ability), Engine::TypeOf<T>(), Origin::Elsewhere);
    }

    /// Removes the ability for which `HasAbility<T>` is true.
    template <class T>
    void RemoveAbility() {
        if (AbilityBase* ability = _abilities.Cached(Engine::TypeOf<T>())) {
            Remove(*ability);
        }
    }
    template <class T>
    void RemoveAbility(T& ability) {
        Remove(dynamic_cast<Ability<U>&>(ability));
    }

    /// Calls back when an ability of exactly class `A` is added, before the listeners that were there earlier.
    template <class A>
    void AddAbilityAddedListener(const std::type_identity_t<Engine::Delegate<U&, A&>>& callback,
                                 bool invokeImmediateIfAbilityExists) {
        if (invokeImmediateIfAbilityExists) {
            for (const Engine::Ref<A>& ability : GetAbilities<A>()) {
                callback(Self(), *ability);
            }
        }
        const auto call = [callback](U& unit, AbilityBase& ability) { callback(unit, *As<A>(&ability)); };
        _abilityAddedListeners.insert(_abilityAddedListeners.begin(), {&Engine::TypeOf<A>(), callback, call});
    }

    template <class A>
    void RemoveAbilityAddedListener(const std::type_identity_t<Engine::Delegate<U&, A&>>& callback) {
        const auto found = std::find_if(
            _abilityAddedListeners.rbegin(), _abilityAddedListeners.rend(), [&](const AddedListener& listener) {
                const auto* added = std::any_cast<Engine::Delegate<U&, A&>>(&listener.callback);
                return added && *added == callback;
            });
        if (found != _abilityAddedListeners.rend()) {
            _abilityAddedListeners.erase(std::next(found).base());
        }
    }

    /// Raised before its abilities are initialized.
    Engine::Signal<U&> OnInitialized;
    Engine::Signal<IAbility<U>&> AbilityAdded;
    Engine::Signal<IAbility<U>&> AbilityRemoved;

private:
    struct AddedListener {
        const Engine::Type* type;
        std::any callback;
        std::function<void(U&, AbilityBase&)> call;
    };

    /// For an ability that is known to be a `T`.
    template <class T>
    static T* As(AbilityBase* ability) {
        if constexpr (std::is_base_of_v<AbilityBase, T>) {
            return static_cast<T*>(ability);
        } else {
            return dynamic_cast<T*>(ability);
        }
    }

    U& Self() { return static_cast<U&>(*this); }

    const Engine::Type& UnitType() const final { return Engine::TypeOf<U>(); }
    void RaiseInitialized() final { OnInitialized.Invoke(Self()); }
    void RaiseRemoved(AbilityBase& ability) final { AbilityRemoved.Invoke(*As<Ability<U>>(&ability)); }
    void RaiseAdded(AbilityBase& ability) final {
        for (const AddedListener& listener : std::vector(_abilityAddedListeners)) {
            if (AbilityList::IsExactly(ability, *listener.type)) {
                listener.call(Self(), ability);
            }
        }
        AbilityAdded.Invoke(*As<Ability<U>>(&ability));
    }

    std::vector<AddedListener> _abilityAddedListeners;
};

} // namespace Mabrion::UnitFramework
