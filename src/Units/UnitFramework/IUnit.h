#pragma once

#include "Units/UnitFramework/IAbility.h"

namespace Mabrion::UnitFramework {

/// What every unit offers to code that does not know its class.
class IUnitBase : public virtual LifetimeManagement::ILifetime, public virtual IDeactivatable {
public:
    /// The ability of exactly that class, or null.
    virtual IAbilityBase* GetBaseAbility(const Engine::Type& type) = 0;
    virtual Engine::Signal<IUnitBase&>& Activated() = 0;
    virtual Engine::Signal<IUnitBase&>& Deactivated() = 0;
};

/// A unit of class `U`.
template <class U>
class IUnit : public virtual IUnitBase {
public:
    static void Describe(Engine::Fields<IUnit>& fields) {
        fields.Interface();
        fields.template Extends<IUnitBase>();
    }

    template <class T>
    Engine::Ref<T> GetAbility() {
        return static_cast<U&>(*this).template GetAbility<T>();
    }

    template <class T>
    std::vector<Engine::Ref<T>> GetAbilities() const {
        return static_cast<const U&>(*this).template GetAbilities<T>();
    }
};

/// Marks a unit that is held off until something activates it.
class IActiveUnit : public virtual IUnitBase {};

} // namespace Mabrion::UnitFramework
