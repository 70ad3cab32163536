#pragma once

#include "Scripts/Actors/Abilites/GameAbility.h"

class Bullet;

/// Lets a fighter hit from afar.
class ActorBulletAbility final : public GameAbility {
public:
    static void Describe(Engine::Fields<ActorBulletAbility>& fields);

    /// The callback runs on arrival, if the target is still there.
    void LaunchBullet(const GameUnit& target, Engine::Delegate<> callback) const;

private:
    Ref<Bullet> bulletTemplate;
    Ref<Engine::Transform> bulletSpawn;
};
