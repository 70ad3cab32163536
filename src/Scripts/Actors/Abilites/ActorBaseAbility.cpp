/*
 * Turns a type and a level into attack and health, then lets hits wear the health down until the
 * fighter dies. Init must come first: health starts at 0, which TakeDamage treats as dead. A fatal
 * hit raises the damage events, then the death event, and only then destroys the scene object, so
 * listeners run before that.
 */
#include "Scripts/Actors/Abilites/ActorBaseAbility.h"

#include "Engine/Core/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Audio/AudioManagerExtensions.h"

#include <cmath>

using namespace Engine;

REGISTER_TYPE(ActorBaseAbility, GameAbility);

void ActorBaseAbility::Describe(Fields<ActorBaseAbility>& fields) {
    fields.Required("actorType", &ActorBaseAbility::actorType);
    fields.Required("hidSound", &ActorBaseAbility::hidSound);
    fields.Required("deadSound", &ActorBaseAbility::deadSound);
    fields.Inject(&ActorBaseAbility::_audioManager);
}

void ActorBaseAbility::Init(ActorSideTypes actorSideType, int level) {
    _actorSideType = actorSideType;
    _level = level;
    CalculateStats();
}

// The balance rests on these being worked out in single precision.
void ActorBaseAbility::CalculateStats() {
    const auto level = static_cast<float>(_level);
    switch (actorType) {
    case ActorTypes::Bonko:
        // At level 1, 2.15^1.15 + 1 is about 3.41, so attack is 3; health is 2.34^3.15 + 5, about
        // 19.56, so 20.
        _attack = std::nearbyint(std::pow(2.15f, level * 1.15f) + 1);
        _heal = std::nearbyint(std::pow(2.34f, (level + 2) * 1.05f) + 5);
        return;
    case ActorTypes::Bomb:
        _attack = std::nearbyint(std::pow(2.0f, (level + 1) * 1.2f) - 1);
        _heal = std::nearbyint(std::pow(2.3f, (level + 1) * 1.075f) + 2);
        return;
    }
    throw NotImplementedException("actorType");
}

void ActorBaseAbility::TakeDamage(double damage) {
    if (_heal <= 0) {
        return;
    }
    const double absorbed = std::min(damage, _heal);
    // The local keeps this hit's own result, so a listener that deals further damage cannot make
    // Dead run twice.
    const double left = _heal -= absorbed;
    OnDamaged.Invoke(absorbed);
    OnHealChanged.Invoke(left);
    if (left <= 0) {
        Dead();
    } else {
        AudioManagerExtensions::PlayOnceVaried(*_audioManager, hidSound);
    }
}

void ActorBaseAbility::Dead() {
    _audioManager->PlayOnce(deadSound);
    OnDead.Invoke();
    if (const Ref<GameUnit> unit = GetUnit()) {
        Engine::Destroy(unit->GetSceneObject());
    }
}
