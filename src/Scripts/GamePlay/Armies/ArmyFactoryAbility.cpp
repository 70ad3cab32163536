/*
 * Turns a fighter type and a zero-based level index into a live unit, by looking up the template
 * in the configuration and handing it to the object creator.
 */
#include "Scripts/GamePlay/Armies/ArmyFactoryAbility.h"

#include "Engine/Core/Fields.h"
#include "Events/Factory/IObjectCreator.h"
#include "Scripts/GamePlay/Armies/ActorsDataConfig.h"
#include "Services/Configs/IConfigProvider.h"

using namespace Engine;

REGISTER_TYPE(ArmyFactoryAbility, GameAbility);

void ArmyFactoryAbility::Describe(Fields<ArmyFactoryAbility>& fields) {
    fields.Inject(&ArmyFactoryAbility::_objectCreator, &ArmyFactoryAbility::_configProvider);
}

void ArmyFactoryAbility::Initialize() {
    _actorsDataConfig = _configProvider->Get<ActorsDataConfig>();
}

// An unknown type or index throws in Entry, before anything is created.
GameUnit& ArmyFactoryAbility::GetActor(ActorTypes actorType, int index, Transform* parent, Vec3 position) const {
    return _objectCreator->Instantiate(*_actorsDataConfig->Entry(actorType, index).ActorTemplate(), parent, position);
}
