/*
 * Tracks which passive abilities are active and calls each of them once per frame. An ability
 * enters the set at its construction if it is active by then, follows its own signals afterwards,
 * and leaves the set at its disposal.
 */
#include "Units/UnitFramework/PassiveSystem.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"

using namespace Engine;
using namespace Mabrion::LifetimeManagement;

namespace Mabrion::UnitFramework {

REGISTER_TYPE(PassiveSystem, LifetimeBehaviour, ILifetimePerceiver<IPassiveAbility>);

void PassiveSystem::Describe(Fields<PassiveSystem>& fields) {
    fields.StartUpHook(CreateInstance);
}

void PassiveSystem::CreateInstance() {
    SceneObject& object = SceneObject::Create(TypeOf<PassiveSystem>().Name());
    object.AddComponent<PassiveSystem>();
    object.KeepAcrossScenes();
}

void PassiveSystem::Update() {
    // Loops over a copy, because an act may activate or deactivate abilities and so change the
    // set.
    _acting.assign(_activeAbilities.begin(), _activeAbilities.end());
    for (const Ref<IPassiveAbility>& ability : _acting) {
        // An ability earlier in this frame may have destroyed or deactivated this one since the
        // copy was made.
        if (ability && ability->IsActive()) {
            Log::Guarded([&] { ability->PassiveAct(); });
        }
    }
}

void PassiveSystem::OnConstructed(IPassiveAbility& ability) {
    ability.Activated().Add({this, &PassiveSystem::OnAbilityActivated}).Release();
    ability.Deactivated().Add({this, &PassiveSystem::OnAbilityDeactivated}).Release();
    // An activation before the subscription went unheard, so an ability already active is added
    // here.
    if (ability.IsActive()) {
        _activeAbilities.Add(ability);
    }
}

void PassiveSystem::OnDisposed(IPassiveAbility& ability) {
    _activeAbilities.Remove(ability);
    ability.Activated().Remove({this, &PassiveSystem::OnAbilityActivated});
    ability.Deactivated().Remove({this, &PassiveSystem::OnAbilityDeactivated});
}

void PassiveSystem::OnAbilityActivated(IAbilityBase& ability) {
    _activeAbilities.Add(dynamic_cast<IPassiveAbility&>(ability));
}

void PassiveSystem::OnAbilityDeactivated(IAbilityBase& ability) {
    _activeAbilities.Remove(dynamic_cast<IPassiveAbility&>(ability));
}

} // namespace Mabrion::UnitFramework
