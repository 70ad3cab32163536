/*
 * Creates a copy of the bullet template and hands it the target and the callback; from then on the
 * bullet carries the attack.
 */
#include "Scripts/Actors/Abilites/ActorBulletAbility.h"

#include "Engine/Core/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Actors/Bullets/Bullet.h"

using namespace Engine;

REGISTER_TYPE(ActorBulletAbility, GameAbility);

void ActorBulletAbility::Describe(Fields<ActorBulletAbility>& fields) {
    fields.Required("bulletTemplate", &ActorBulletAbility::bulletTemplate);
    fields.Required("bulletSpawn", &ActorBulletAbility::bulletSpawn);
}

// The spawn point is read at launch, so the bullet starts wherever that point is then.
void ActorBulletAbility::LaunchBullet(const GameUnit& target, Delegate<> callback) const {
    Instantiate(*bulletTemplate, {.position = bulletSpawn->Position()}).SetTarget(target, std::move(callback));
}
