/*
 * Takes a unit's abilities through construction, initialization and disposal, and passes the
 * unit's state on to them. Abilities are gathered from the child objects in `Construct` or added
 * later, and `Register` catches a late one up with the steps the unit has already taken.
 * Deactivators reach the abilities through `UpdateState`, which does nothing until `Initialize`
 * has opened it. `Register` also notes which abilities the unit made, and `Dispose` destroys
 * those.
 */
#include "Units/UnitFramework/Unit.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Units/LifetimeManagement/ListExtensions.h"

using namespace Engine;
using namespace Mabrion::LifetimeManagement;

namespace Mabrion::UnitFramework {

REGISTER_INTERFACE(IUnitBase, ILifetime);
REGISTER_INTERFACE(IActiveUnit, IUnitBase);
REGISTER_TYPE(UnitBase, LifetimeBehaviour, IUnitBase);

void UnitBase::Construct() {
    if (IsLifetimeConstructed()) {
        Log::Exception(Exception());
        return;
    }
    GatherAbilities(GetTransform());
    // A separate pass, so that `HasAbility` already answers for every gathered sibling while the
    // first ability is being constructed.
    ForEachAbility([this](AbilityBase& ability) { _abilities.Cache(TypeOf(ability), ability); });
    ForEachAbility([this](AbilityBase& ability) {
        if (!ability.IsLifetimeInitialized()) {
            ability.AbilityConstruct(*this);
        }
    });
}

void UnitBase::Initialize() {
    if (IsLifetimeInitialized()) {
        Log::Exception(Exception());
        return;
    }
    RaiseInitialized();
    ForEachAbility([this](AbilityBase& ability) { ability.AbilityInitialize(*this); });
    // Set only after the loop: a deactivator that arrives while the abilities initialize is just
    // stored, and a later `UpdateState` counts it.
    _canUpdateState = true;
    if (GetSceneObject().IsActiveInHierarchy()) {
        UpdateState();
    }
}

void UnitBase::Dispose() {
    if (!IsLifetimeConstructed()) {
        Log::Exception(Exception());
        return;
    }
    ForEachAbility([this](AbilityBase& ability) { ability.AbilityDispose(*this); });

    // The exchange empties the member first, so the loop runs over a list that nothing else can
    // change.
    for (const Ref<AbilityBase>& copy : std::exchange(_addedPoolAbilities, {})) {
        if (copy) {
            copy->ClearUnit();
            _abilities.Remove(*copy);
            Engine::Destroy(*copy);
        }
    }
    for (const Ref<AbilityBase>& made : std::exchange(_addedNewObjectAbilities, {})) {
        if (made) {
            _abilities.Remove(*made);
            Engine::Destroy(made->GetSceneObject());
        }
    }
}

void UnitBase::OnDeactivatorsChanged() {
    if (IsLifetimeInitialized()) {
        UpdateState();
    }
}

void UnitBase::UpdateState() {
    if (!_canUpdateState) {
        return;
    }
    // Set before the state is passed on, because `PassStateOn` reads it. When one of two
    // deactivators goes, the count is 1 and the flag stays false, so no signal follows.
    const bool wasActive = std::exchange(_isActive, DeactivatorsCount() == 0);
    // Runs even when the flag has not changed: a unit that starts with a deactivator goes from
    // false to false, yet its abilities must still be held off.
    ForEachAbility([this](AbilityBase& ability) {
        if (!ability.IgnoreUnitDeactivation()) {
            PassStateOn(ability, this);
        }
    });

    if (_isActive == wasActive) {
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

void UnitBase::GatherAbilities(const Transform& parent) {
    for (const Transform* child : parent.Children()) {
        // Skips the nested unit together with everything below it, since the recursive call is
        // passed over too.
        if (child->GetComponent<IUnitBase>()) {
            continue;
        }
        for (AbilityBase* ability : child->GetSceneObject().GetComponents<AbilityBase>()) {
            if (ability->IsEnabled() && ability->UnitType() == UnitType()) {
                _abilities.Add(*ability);
            }
        }
        GatherAbilities(*child);
    }
}

void UnitBase::ForEachAbility(const std::function<void(AbilityBase&)>& action) {
    // By index, because the action may add an ability, which then gets its turn too. One that is being destroyed on
    // its own, as when its object dies in the same frame as the unit's, has already taken its last step.
    for (std::size_t index = 0; index < _abilities.All().size(); ++index) {
        if (AbilityBase* ability = _abilities.All()[index].Get(); ability && !ability->_hasEnded) {
            action(*ability);
        }
    }
}

AbilityBase& UnitBase::AddCopy(const AbilityBase& abilityTemplate) {
    Transform& transform = GetTransform();
    AbilityBase& copy = Instantiate(abilityTemplate, {&transform, transform.Position(), transform.Rotation()});
    Register(copy, TypeOf(copy), Origin::Copy);
    return copy;
}

// The ability can be looked up from the start but joins the list only once it is initialized, so
// `ForEachAbility` does not reach it half-started.
void UnitBase::AddStarted(AbilityBase& ability, const Type& key) {
    _abilities.Cache(key, ability);
    _abilities.Cache(TypeOf(ability), ability);
    ability.AbilityConstruct(*this);
    StartAdded(ability);
    _abilities.Add(ability);
    RaiseAdded(ability);
}

AbilityBase& UnitBase::AddOnNewObject(const Type& type, const std::function<void(AbilityBase&)>& createCallback) {
    if (AbilityBase* present = _abilities.Cached(type)) {
        return *present;
    }
    auto& ability = dynamic_cast<AbilityBase&>(SceneObject::Create(type.Name(), &GetTransform()).AddComponent(type));
    // Called before `Register`, so that what it sets is in place when `AbilityConstruct` runs.
    if (createCallback) {
        createCallback(ability);
    }
    Register(ability, type, Origin::NewObject);
    return ability;
}

void UnitBase::Register(AbilityBase& ability, const Type& key, Origin origin) {
    if (!_abilities.Add(ability)) {
        return;
    }
    // Two keys, because the object's class may derive from the one it was asked for or registered
    // under.
    _abilities.Cache(key, ability);
    _abilities.Cache(TypeOf(ability), ability);
    // If the unit is constructed but not yet initialized, only this step runs here. The ability is
    // listed by now, so `Initialize` takes it through the next one.
    if (IsLifetimeConstructed()) {
        ability.AbilityConstruct(*this);
    }
    if (IsLifetimeInitialized()) {
        StartAdded(ability);
    }
    if (origin != Origin::Elsewhere) {
        (origin == Origin::Copy ? _addedPoolAbilities : _addedNewObjectAbilities).emplace_back(ability);
    }
    RaiseAdded(ability);
}

void UnitBase::StartAdded(AbilityBase& ability) {
    // Asks for the count, since `IsActive` is false before the first `UpdateState` even without
    // deactivators. The holder is the one `UpdateState` uses, so the unit's next activation
    // removes it.
    if (DeactivatorsCount() > 0 && !ability.IgnoreUnitDeactivation()) {
        ability.AddDeactivator(this);
    }
    ability.AbilityInitialize(*this);
}

void UnitBase::Remove(AbilityBase& ability) {
    if (!InternalListExtensions::ContainsByID(_abilities.All(), &ability)) {
        return;
    }
    _abilities.Remove(ability);
    if (ability._needsDisposal) {
        ability.AbilityDispose(*this);
    }

    const bool isCopy = InternalListExtensions::RemoveByIDSwapBack(_addedPoolAbilities, &ability);
    if (isCopy) {
        ability.ClearUnit();
    }
    // An ability registered from elsewhere is in neither list, so its object is left alone.
    if (isCopy || InternalListExtensions::RemoveByIDSwapBack(_addedNewObjectAbilities, &ability)) {
        Engine::Destroy(ability.GetSceneObject());
    }
    RaiseRemoved(ability);
}

} // namespace Mabrion::UnitFramework
