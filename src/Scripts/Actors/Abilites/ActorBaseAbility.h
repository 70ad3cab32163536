#pragma once

#include "Scripts/Actors/Abilites/GameAbility.h"
#include "Scripts/Actors/ActorTypes.h"

/// What every fighter has: a type, a side and a level, the attack and health that follow from them, and a death.
class ActorBaseAbility final : public GameAbility {
public:
    static void Describe(Engine::Fields<ActorBaseAbility>& fields);

    /// The health left after a hit.
    DisposableAction<double> OnHealChanged;
    /// The damage that a hit has really done, which is never more than the health there was.
    DisposableAction<double> OnDamaged;
    /// Raised once.
    DisposableAction<> OnDead;

    ActorTypes ActorType() const { return actorType; }
    ActorSideTypes ActorSideType() const { return _actorSideType; }
    int Level() const { return _level; }
    double Heal() const { return _heal; }
    double Attack() const { return _attack; }

    void Init(ActorSideTypes actorSideType, int level);
    /// Does nothing to a fighter that is dead.
    void TakeDamage(double damage);

private:
    void CalculateStats();
    void Dead();

    ActorTypes actorType = ActorTypes::Bonko;
    Ref<AudioTrack> hidSound;
    Ref<AudioTrack> deadSound;

    ActorSideTypes _actorSideType = ActorSideTypes::Own;
    int _level = 1;
    double _heal = 0;
    double _attack = 0;
    IAudioManager* _audioManager = nullptr;
};
