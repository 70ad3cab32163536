#pragma once

#include "Engine/Tasks/Cancellation.h"
#include "Scripts/Actors/Abilites/GameAbility.h"

class GamePlayManager;

/// Makes a fighter go for the nearest living enemy and attack it whenever it is within reach, then for the next.
class ActorFightAbility final : public GameAbility, public IPassiveAbility {
public:
    static void Describe(Engine::Fields<ActorFightAbility>& fields);

    float AttackDistance() const { return attackDistance; }

    /// Chooses a target. Without one the fighter stays idle.
    void LaunchFight();
    /// Of two equally near, the one that the registry lists first.
    Ref<GameUnit> FindNearestTarget() const;
    /// Whether the target that the current attack began with is gone or has been replaced.
    bool CheckTargetChanged() const;
    /// The share of the level's gold that so much damage to the enemy is worth.
    double CalculateViewGoldForDamage(double damage) const;

    void PassiveAct() override;

private:
    void Initialize() override;
    void Destroy() override;

    void HandleTargetOnDead();
    Engine::Task<> PrepareAttack();
    void Attack();
    /// The hit itself, at the attack clip's event or when the bullet arrives.
    void HandleMeleeAttack();
    void DrawReach() const;

    float attackDistance = 1.5f;
    /// Attacks in a second.
    float attackSpeed = 1;

    Ref<GameUnit> _target;
    int _attackHashTarget = 0;
    bool _isFirstAttack = false;
    Engine::Task<> _attackProcess;
    Engine::CancellationTokenSource _cancellationAttackTokenSource;
    CompositeDisposable _observableTargetDead;
    CompositeDisposable _compositeDisposable;
    GamePlayManager* _gamePlayManager = nullptr;
};
