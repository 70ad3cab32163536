#pragma once

#include "Scripts/Actors/Abilites/GameAbility.h"

namespace Engine {
class Body;
}

/// Walks a fighter towards its target until that is within reach. A fighter that stands cannot be pushed.
class ActorMovementAbility final : public GameAbility, public IPassiveAbility {
public:
    /// How far inside its reach the walk aims, so that the fighter is surely within it on arrival.
    static constexpr float INACCURACY = 0.1f;

    static void Describe(Engine::Fields<ActorMovementAbility>& fields);

    void SetTarget(Ref<GameUnit> target) { _targetMovement = target; }
    void SetActiveMovement(bool value);

    void PassiveAct() override;

private:
    void Initialize() override;

    float speed = 1;

    Ref<GameUnit> _targetMovement;
    Ref<Engine::Body> _body;
};
