#pragma once

#include "Scripts/Actors/Abilites/GameAbility.h"

/// Turns a fighter smoothly to face its target.
class ActorRotationAbility final : public GameAbility, public IPassiveAbility {
public:
    static void Describe(Engine::Fields<ActorRotationAbility>& fields);

    void SetTarget(Ref<GameUnit> target) { _targetMovement = target; }

    void PassiveAct() override;

private:
    /// The share of the remaining turn that is made in a second.
    float rotationSpeed = 1;

    Ref<GameUnit> _targetMovement;
};
