/*
 * Moves a fighter's body towards its target on each PassiveAct and stops it once the target is
 * within the fight ability's reach. The same decision sets the walking animation and the body's
 * constraints, so these change together.
 */
#include "Scripts/Actors/Abilites/ActorMovementAbility.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Body.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Actors/Abilites/ActorFightAbility.h"
#include "Scripts/Actors/Abilites/ActorViewAbility.h"
#include "Scripts/Actors/Fighters.h"

using namespace Engine;

REGISTER_TYPE(ActorMovementAbility, GameAbility, IPassiveAbility);

void ActorMovementAbility::Describe(Fields<ActorMovementAbility>& fields) {
    fields.Add("speed", &ActorMovementAbility::speed, 0.1f, 100);
}

void ActorMovementAbility::Initialize() {
    _body = GetUnit()->RequireComponent<Body>();
}

void ActorMovementAbility::PassiveAct() {
    // Clears any velocity picked up since the last call, so that only the step below moves the
    // fighter.
    _body->SetVelocity(Vec3(0));
    const float reach = GetAbility<ActorFightAbility>()->AttackDistance();
    const bool walks = _targetMovement && Fighters::DistanceBetween(*GetUnit(), *_targetMovement) > reach;
    SetActiveMovement(walks);
    if (walks) {
        const Vec3 position = GetUnit()->GetTransform().Position();
        const Vec3 target = _targetMovement->GetTransform().Position();
        // With reach 1.5 the goal lies 1.4 short of the target: from 5 away, the walk covers 3.6.
        const Vec3 goal = target - Normalized(target - position) * (reach - INACCURACY);
        _body->MovePosition(MoveTowards(position, goal, speed * Time::DeltaTime()));
    }
}

void ActorMovementAbility::SetActiveMovement(bool value) {
    GetAbility<ActorViewAbility>()->SetMoveSpeedAnimator(value ? speed : 0);
    // A walking body still keeps its height and rotation frozen.
    _body->SetConstraints(value ? Constraints::FreezePositionY | Constraints::FreezeRotation : Constraints::FreezeAll);
}
