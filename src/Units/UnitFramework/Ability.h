#pragma once

#include "Units/UnitFramework/IAbility.h"

namespace Mabrion::UnitFramework {

class UnitBase;

/// One behaviour of a unit, on an object below the unit's. The unit drives its lifetime. It is active while nothing
/// holds it off, and while it is not, it holds off the abilities on the objects below its own.
class AbilityBase : public Engine::Behaviour, public virtual IAbilityBase, public Deactivatable {
public:
    static void Describe(Engine::Fields<AbilityBase>& fields);

    virtual const Engine::Type& UnitType() const = 0;

    // For the unit alone to call, in this order.
    void AbilityConstruct(UnitBase& unit);
    void AbilityInitialize(UnitBase& unit);
    void AbilityDispose(UnitBase& unit);

    Engine::Signal<IAbilityBase&>& Activated() final { return _activated; }
    Engine::Signal<IAbilityBase&>& Deactivated() final { return _deactivated; }
    bool IgnoreUnitDeactivation() const final { return ignoreUnitDeactivation; }
    bool IsActive() const final { return _isActive; }

    bool IsLifetimeConstructed() const final { return _isLifetimeConstructed; }
    bool IsLifetimeInitialized() const final { return _isLifetimeInitialized; }
    std::int32_t GetInstanceID() const final { return Behaviour::GetInstanceID(); }
    Engine::SceneObject& GetSceneObject() const final { return Behaviour::GetSceneObject(); }
    using Behaviour::GetComponent;

protected:
    virtual void Construct() {}
    virtual void Initialize() {}
    /// Runs only for an ability that was initialized.
    virtual void Dispose() {}
    /// Runs for every constructed ability, also one that was never initialized.
    virtual void Destroy() {}
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}

    void OnEnable() override;
    void OnDisable() override;

    UnitBase* GetUnitBase() const { return _unit.Get(); }

private:
    friend class UnitBase;

    void OnDestroy() final;
    void OnDiscard() final;
    void OnDeactivatorsChanged() final;

    void UpdateState();
    void GatherInnerAbilities();
    void RequireOwnUnit(const UnitBase& unit) const;
    void ReportDisposed();
    void ClearUnit();

    bool ignoreUnitDeactivation = false;

    Engine::Ref<UnitBase> _unit;
    std::vector<Engine::Ref<AbilityBase>> _innerAbilities;
    Engine::Signal<IAbilityBase&> _activated;
    Engine::Signal<IAbilityBase&> _deactivated;
    bool _isLifetimeConstructed = false;
    bool _isLifetimeInitialized = false;
    bool _needsDisposal = false;
    bool _isActive = false;
    bool _canUpdateState = false;
    bool _firstUpdateState = true;
    /// Set once its destruction has begun: from then on its unit leaves it alone, as it will be gone by the end of
    /// the frame.
    bool _hasEnded = false;
};

/// The base of the abilities of units of class `U`.
template <class U>
class Ability : public AbilityBase, public IAbility<U> {
public:
    static void Describe(Engine::Fields<Ability>& fields) { fields.template Extends<AbilityBase, IAbility<U>>(); }

    const Engine::Type& UnitType() const final { return Engine::TypeOf<U>(); }
    Engine::Ref<U> GetUnit() const final { return static_cast<U*>(GetUnitBase()); }
    using AbilityBase::GetComponent;
};

} // namespace Mabrion::UnitFramework
