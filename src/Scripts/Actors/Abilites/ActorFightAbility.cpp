/*
 * Runs a fighter's attack cycle. LaunchFight picks a target, listens for its death and passes it
 * to movement and rotation; PassiveAct then starts a timed attack when the target is within reach
 * and the previous attack has finished. The wait ends in an animation and, with a bullet ability,
 * a launch. Damage falls later, in HandleMeleeAttack, called by the view's event or the bullet.
 * The target may change in these gaps, so its id is noted when the wait starts and compared before
 * acting.
 */
#include "Scripts/Actors/Abilites/ActorFightAbility.h"

#include "Engine/Console/DebugConsole.h"
#include "Engine/Core/Build.h"
#include "Engine/Core/Fields.h"
#include "Engine/Rendering/DebugLines.h"
#include "Engine/Tasks/Waits.h"
#include "Scripts/Actors/Abilites/ActorBaseAbility.h"
#include "Scripts/Actors/Abilites/ActorBulletAbility.h"
#include "Scripts/Actors/Abilites/ActorMovementAbility.h"
#include "Scripts/Actors/Abilites/ActorRotationAbility.h"
#include "Scripts/Actors/Abilites/ActorViewAbility.h"
#include "Scripts/Actors/Fighters.h"
#include "Scripts/Actors/Hud/ActorHudAbility.h"
#include "Scripts/GamePlay/GamePlayManager.h"

using namespace Engine;

namespace {

/// A fighter that has just reached a new target strikes after this share of its usual interval.
constexpr float FIRST_ATTACK_SHARE = 0.25f;

} // namespace

REGISTER_TYPE(ActorFightAbility, GameAbility, IPassiveAbility);

void ActorFightAbility::Describe(Fields<ActorFightAbility>& fields) {
    fields.Add("attackDistance", &ActorFightAbility::attackDistance, 0.1f, 100);
    fields.Add("attackSpeed", &ActorFightAbility::attackSpeed, 0.05f, 20);
    fields.Inject(&ActorFightAbility::_gamePlayManager);
}

void ActorFightAbility::Initialize() {
    AddListener(GetAbility<ActorViewAbility>()->OnAttack, {this, &ActorFightAbility::HandleMeleeAttack})
        .AddTo(_compositeDisposable);
}

void ActorFightAbility::Destroy() {
    // Ends a wait that is still running, so that it does not go on to attack after the ability is
    // destroyed.
    _cancellationAttackTokenSource.Cancel();
    _observableTargetDead.Dispose();
    _compositeDisposable.Dispose();
}

Ref<GameUnit> ActorFightAbility::FindNearestTarget() const {
    const bool isOwn = GetAbility<ActorBaseAbility>()->ActorSideType() == ActorSideTypes::Own;
    Ref<GameUnit> nearest;
    float nearestDistance = 0;
    for (const Ref<GameUnit>& enemy : Fighters::OfSide(isOwn ? ActorSideTypes::Enemy : ActorSideTypes::Own)) {
        const float distance = Fighters::DistanceBetween(*GetUnit(), *enemy);
        // A dying fighter raises OnDead before it is destroyed, so it may still be listed; the
        // health test keeps it from being chosen again.
        if (enemy->GetAbility<ActorBaseAbility>()->Heal() > 0 && (!nearest || distance < nearestDistance)) {
            nearest = enemy;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void ActorFightAbility::LaunchFight() {
    // Drops the old subscription even if no new target is found, so only the current target's
    // death restarts the fight.
    _observableTargetDead.Dispose();
    _target = FindNearestTarget();
    if (!_target) {
        return;
    }
    _isFirstAttack = true;
    AddListener(_target->GetAbility<ActorBaseAbility>()->OnDead, {this, &ActorFightAbility::HandleTargetOnDead})
        .AddTo(_observableTargetDead);
    if (const auto movement = GetAbility<ActorMovementAbility>()) {
        movement->SetTarget(_target);
    }
    if (const auto rotation = GetAbility<ActorRotationAbility>()) {
        rotation->SetTarget(_target);
    }
}

void ActorFightAbility::HandleTargetOnDead() {
    LaunchFight();
}

void ActorFightAbility::PassiveAct() {
    if (IS_DEBUG_BUILD && DebugConsole::Current().IsOpen()) {
        DrawReach();
    }
    // The status test keeps attacks from overlapping: a new wait starts only after the last one
    // has ended normally.
    if (_target && _attackProcess.Status() == TaskStatus::Succeeded &&
        Fighters::DistanceBetween(*GetUnit(), *_target) <= attackDistance) {
        _attackProcess = PrepareAttack();
    }
}

Task<> ActorFightAbility::PrepareAttack() {
    _attackHashTarget = _target->GetInstanceID();
    // With attackSpeed 2 the interval is 0.5 seconds, and the first strike comes after 0.125. The
    // exchange clears the flag, so later strikes wait in full.
    const float wait = 1 / attackSpeed * (std::exchange(_isFirstAttack, false) ? FIRST_ATTACK_SHARE : 1);
    co_await Delay(wait, _cancellationAttackTokenSource.Token());
    if (!CheckTargetChanged()) {
        Attack();
    }
}

bool ActorFightAbility::CheckTargetChanged() const {
    // By now _target may already hold the next enemy, so only the noted id can tell that it was
    // replaced.
    return !_target || _target->GetInstanceID() != _attackHashTarget;
}

void ActorFightAbility::Attack() {
    GetAbility<ActorViewAbility>()->PlayAttackAnimation();
    if (const auto thrower = GetAbility<ActorBulletAbility>()) {
        thrower->LaunchBullet(*_target, {this, &ActorFightAbility::HandleMeleeAttack});
    }
}

void ActorFightAbility::HandleMeleeAttack() {
    const auto attacker = GetAbility<ActorBaseAbility>();
    if (CheckTargetChanged() || !attacker) {
        return;
    }
    const auto victim = _target->GetAbility<ActorBaseAbility>();
    if (victim->ActorSideType() == ActorSideTypes::Enemy) {
        // Worked out before the hit lowers the health, and capped by it: attack 8 against health 5
        // counts as 5.
        const double gold = CalculateViewGoldForDamage(std::min(attacker->Attack(), victim->Heal()));
        _target->GetAbility<ActorHudAbility>()->DisplayGoldReward(gold);
    }
    // Must stay last: a fatal hit raises OnDead, which runs LaunchFight and replaces _target.
    victim->TakeDamage(attacker->Attack());
}

double ActorFightAbility::CalculateViewGoldForDamage(double damage) const {
    // For example, 10 damage to an army of 200 health with 50 gold at most gives 10 / 200 * 50 =
    // 2.5.
    return damage / _gamePlayManager->EnemyArmyHealth() * _gamePlayManager->MaxEarnedGold();
}

void ActorFightAbility::DrawReach() const {
    constexpr int SEGMENTS = 64;
    const Vec3 centre = GetUnit()->GetTransform().Position();
    const auto corner = [&](int index) {
        return centre + EulerRotation({0, 360.0f * static_cast<float>(index) / SEGMENTS, 0}) * FORWARD * attackDistance;
    };
    // Each step turns 360 / 64 = 5.625 degrees; corner(64) falls on corner(0) and closes the
    // circle.
    for (int i = 0; i < SEGMENTS; ++i) {
        DebugLines::Add(corner(i), corner(i + 1), {1, 0, 0});
    }
}
