#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Units/LifetimeManagement/ILifetime.h"
#include "Units/UnitFramework/Deactivatable.h"

namespace Mabrion::UnitFramework {

/// What every ability offers to code that does not know its unit's class.
class IAbilityBase : public virtual LifetimeManagement::ILifetime, public virtual IDeactivatable {
public:
    virtual Engine::Signal<IAbilityBase&>& Activated() = 0;
    virtual Engine::Signal<IAbilityBase&>& Deactivated() = 0;
    /// Whether it stays active while its unit is held off.
    virtual bool IgnoreUnitDeactivation() const = 0;

    virtual Engine::SceneObject& GetSceneObject() const = 0;
    template <class T>
    T* GetComponent() const {
        return GetSceneObject().GetComponent<T>();
    }
};

/// An ability of a unit of class `U`.
template <class U>
class IAbility : public virtual IAbilityBase {
public:
    static void Describe(Engine::Fields<IAbility>& fields) {
        fields.Interface();
        fields.template Extends<IAbilityBase>();
    }

    /// Empty before its construction.
    virtual Engine::Ref<U> GetUnit() const = 0;

    /// Another ability of the same unit, or an empty `Ref`.
    template <class T>
    Engine::Ref<T> GetAbility() const {
        return GetUnit()->template GetAbility<T>();
    }
};

/// An ability that works once in every frame in which it is active.
class IPassiveAbility : public virtual IAbilityBase {
public:
    virtual void PassiveAct() = 0;
};

/// An ability that acts when it is told to.
class IActAbility : public virtual IAbilityBase {
public:
    virtual Engine::Signal<IActAbility&>& Acted() = 0;
    virtual void Act() = 0;
};

/// An ability whose act takes time.
class IAsyncActAbility : public virtual IActAbility {
public:
    virtual Engine::Signal<IActAbility&>& ActStarted() = 0;
};

/// Marks an ability that is held off until something activates it.
class IActiveAbility : public virtual IAbilityBase {};

/// Marks a component that serves an ability.
class IAbilityComponent {
public:
    virtual ~IAbilityComponent() = default;
};

} // namespace Mabrion::UnitFramework
