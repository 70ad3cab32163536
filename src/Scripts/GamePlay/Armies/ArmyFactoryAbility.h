/*
 * Declares the ability that instantiates fighter templates under a given parent, at a given
 * position, from a config fetched once at initialization.
 */
#pragma once

#include "Scripts/Actors/Abilites/GameAbility.h"
#include "Scripts/Actors/ActorTypes.h"

class ActorsDataConfig;

/// Makes fighters from the catalogue.
class ArmyFactoryAbility final : public GameAbility {
public:
    static void Describe(Engine::Fields<ArmyFactoryAbility>& fields);

    /// `index` is the level less one.
    GameUnit& GetActor(ActorTypes actorType, int index, Engine::Transform* parent, Engine::Vec3 position) const;

private:
    void Initialize() override;

    // Filled by Initialize, which must run before GetActor.
    Ref<ActorsDataConfig> _actorsDataConfig;
    IObjectCreator* _objectCreator = nullptr;
    IConfigProvider* _configProvider = nullptr;
};
