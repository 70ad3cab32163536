/*
 * Turns the fighter a little towards its target on each PassiveAct, and leaves the rotation alone
 * when there is no target.
 */
#include "Scripts/Actors/Abilites/ActorRotationAbility.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Transform.h"

using namespace Engine;

REGISTER_TYPE(ActorRotationAbility, GameAbility, IPassiveAbility);

void ActorRotationAbility::Describe(Fields<ActorRotationAbility>& fields) {
    fields.Add("rotationSpeed", &ActorRotationAbility::rotationSpeed, 0, 100);
}

void ActorRotationAbility::PassiveAct() {
    if (!_targetMovement) {
        return;
    }
    Transform& own = GetUnit()->GetTransform();
    const Quat look = LookRotation(_targetMovement->GetTransform().Position() - own.Position());
    // At speed 5 and a frame of 0.02 seconds, a tenth of the remaining turn is made, so the turn
    // slows as it closes.
    own.SetRotation(Slerp(own.Rotation(), look, Time::DeltaTime() * rotationSpeed));
}
