#pragma once

#include "Scripts/Actors/ActorTypes.h"
#include "Scripts/Packages.h"
#include "Services/Configs/Config.h"

/// The fighter of one type and level. Each field must be given.
class ActorData {
public:
    static void Describe(Engine::Fields<ActorData>& fields);

    const std::string& Name() const { return name; }
    Ref<Engine::Sprite> Icon() const { return icon; }
    Ref<AudioTrack> Sound() const { return sound; }
    Ref<GameUnit> ActorTemplate() const { return actorTemplate; }

private:
    std::string name;
    Ref<Engine::Sprite> icon;
    Ref<AudioTrack> sound;
    Ref<GameUnit> actorTemplate;
};

/// The catalogue of fighters. A type's list begins with level 1, and a config is refused as it loads unless it goes on
/// to the highest level that a fighter reaches, and each template is a fighter of the list's type with the abilities
/// that play asks of it.
class ActorsDataConfig final : public Trelvik::Configs::Config, public Trelvik::Configs::ITypedConfig {
public:
    static void Describe(Engine::Fields<ActorsDataConfig>& fields);

    const std::vector<ActorData>& BonkoActors() const { return bonkoActors; }
    const std::vector<ActorData>& BombActors() const { return bombActors; }

    /// Throws `NotImplementedException` for an unknown type and `OutOfRangeException` for an index that it lacks.
    const ActorData& Entry(ActorTypes actorType, int index) const;

private:
    void Check();

    std::vector<ActorData> bonkoActors;
    std::vector<ActorData> bombActors;
};
