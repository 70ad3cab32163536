#include "Units/UnitFramework/Ability.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Units/LifetimeManagement/Lifetime.h"
#include "Units/UnitFramework/Unit.h"

using namespace Engine;
using namespace Mabrion::LifetimeManagement;

namespace Mabrion::UnitFramework {

REGISTER_INTERFACE(IAbilityComponent);
REGISTER_INTERFACE(IAbilityBase, ILifetime);
REGISTER_INTERFACE(IPassiveAbility, IAbilityBase);
REGISTER_INTERFACE(IActAbility, IAbilityBase);
REGISTER_INTERFACE(IAsyncActAbility, IActAbility);
REGISTER_INTERFACE(IActiveAbility, IAbilityBase);
REGISTER_TYPE(AbilityBase, Behaviour, IAbilityBase);

void AbilityBase::Describe(Fields<AbilityBase>& fields) {
    fields.Add("IgnoreUnitDeactivation", &AbilityBase::ignoreUnitDeactivation);
}

void AbilityBase::AbilityConstruct(UnitBase& unit) {
    if (!TypeOf(unit).Is(UnitType())) {
        throw InvalidCastException("{} is not an ability for a {}", TypeOf(*this).Name(), TypeOf(unit).Name());
    }
    if (!_unit) {
        _unit = unit;
    } else if (_isLifetimeInitialized) {
        throw Exception();
    }
    GatherInnerAbilities();
    if (_isLifetimeConstructed) {
        return;
    }
    Log::Guarded([this] { Construct(); });
    _isLifetimeConstructed = _needsDisposal = true;
    Lifetime::OnConstructed(*this);
}

void AbilityBase::AbilityInitialize(UnitBase& unit) {
    if (_isLifetimeInitialized) {
        Log::Exception(Exception());
        return;
    }
    RequireOwnUnit(unit);
    Initialize();
    _isLifetimeInitialized = _needsDisposal = true;
    Lifetime::OnInitialized(*this);

    _canUpdateState = true;
    if (GetSceneObject().IsActiveInHierarchy()) {
        UpdateState();
    } else {
        OnDisable();
    }
}

void AbilityBase::AbilityDispose(UnitBase& unit) {
    if (!_needsDisposal) {
        Log::Exception(Exception());
        return;
    }
    RequireOwnUnit(unit);
    if (!_isLifetimeInitialized) {
        // The unit has ended before its first frame. There is nothing to undo but the place in the live lists.
        ReportDisposed();
        return;
    }
    if (std::exchange(_isActive, false)) {
        _deactivated.Invoke(*this);
    }
    DropEngineDeactivators();
    ReportDisposed();
    Dispose();
    _canUpdateState = false;
}

void AbilityBase::OnEnable() {
    if (_isLifetimeInitialized) {
        RemoveDeactivator(&GetSceneObject());
    }
}

void AbilityBase::OnDisable() {
    if (_isLifetimeInitialized) {
        AddDeactivator(&GetSceneObject());
    }
}

void AbilityBase::OnDestroy() {
    _hasEnded = true;
    const bool wasInitialized = _isLifetimeInitialized;
    if (_needsDisposal) {
        ReportDisposed();
    }
    if (wasInitialized) {
        Dispose();
    }
    Destroy();
    Lifetime::OnDestroyed(*this);
}

void AbilityBase::OnDiscard() {
    // A unit also constructs the abilities on its inactive objects.
    if (_isLifetimeConstructed) {
        OnDestroy();
    } else {
        _hasEnded = true;
        Lifetime::OnDestroyed(*this);
    }
}

void AbilityBase::OnDeactivatorsChanged() {
    if (_isLifetimeInitialized) {
        UpdateState();
    }
}

void AbilityBase::UpdateState() {
    if (!_canUpdateState) {
        return;
    }
    if (!_isLifetimeConstructed) {
        Log::Error("Ability is not initialized completely");
        return;
    }

    const bool wasActive = std::exchange(_isActive, DeactivatorsCount() == 0);
    for (const Ref<AbilityBase>& inner : std::vector(_innerAbilities)) {
        if (inner) {
            PassStateOn(*inner, &GetTransform());
        }
    }

    if (!std::exchange(_firstUpdateState, false) && _isActive == wasActive) {
        return;
    }
    if (_isActive) {
        OnActivated();
        _activated.Invoke(*this);
    } else {
        OnDeactivated();
        _deactivated.Invoke(*this);
    }
}

void AbilityBase::GatherInnerAbilities() {
    _innerAbilities.clear();
    for (const Transform* child : GetTransform().Children()) {
        for (AbilityBase* ability : child->GetSceneObject().GetComponentsInChildren<AbilityBase>()) {
            if (ability->UnitType() == UnitType()) {
                _innerAbilities.emplace_back(ability);
            }
        }
    }
}

void AbilityBase::RequireOwnUnit(const UnitBase& unit) const {
    if (_unit.Get() != &unit) {
        throw Exception();
    }
}

void AbilityBase::ReportDisposed() {
    _isLifetimeInitialized = _needsDisposal = false;
    Lifetime::OnDisposed(*this);
}

void AbilityBase::ClearUnit() {
    _unit = nullptr;
    _isLifetimeInitialized = false;
}

} // namespace Mabrion::UnitFramework
