#include "Scripts/GamePlay/Armies/ActorsDataConfig.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Core/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Widgets/Sprite.h"
#include "Scripts/Actors/Abilites/ActorBaseAbility.h"
#include "Scripts/Actors/Abilites/ActorFightAbility.h"
#include "Scripts/Actors/Abilites/ActorMovementAbility.h"
#include "Scripts/Actors/Abilites/ActorViewAbility.h"
#include "Scripts/Actors/Hud/ActorHudAbility.h"
#include "Scripts/GamePlay/LevelData/LevelManager.h"
#include "Scripts/Utility/IntToStringExtencion.h"
#include "Services/AudioManager/AudioTrack.h"
#include "Units/UnitsExtensions/GameUnit.h"

#include <utility>

using namespace Engine;
using IntToStringExtencion::Counted;

REGISTER_TYPE(ActorsDataConfig, Trelvik::Configs::Config, Trelvik::Configs::ITypedConfig);

namespace {

/// The names of the abilities that the template lacks, of those without which a fighter cannot stand in a cell, be
/// seen, walk to its target or strike it.
std::string MissingAbilities(const SceneObject& fighter) {
    std::string missing;
    const auto require = [&]<class Ability>(std::type_identity<Ability>) {
        if (!fighter.GetComponentInChildren<Ability>(Search::IncludeInactive)) {
            missing.append(missing.empty() ? "" : ", ").append(TypeOf<Ability>().Name());
        }
    };
    require(std::type_identity<ActorBaseAbility>());
    require(std::type_identity<ActorViewAbility>());
    require(std::type_identity<ActorHudAbility>());
    require(std::type_identity<ActorFightAbility>());
    require(std::type_identity<ActorMovementAbility>());
    return missing;
}

/// A fighter of the wrong type would be saved as one of the other and come back as that.
void CheckFighter(const ActorData& entry, ActorTypes type, const std::string& field) {
    const SceneObject& fighter = entry.ActorTemplate()->GetSceneObject();
    const std::string file = Resources::Current().Write(fighter).Text() + ".json";
    if (const std::string missing = MissingAbilities(fighter); !missing.empty()) {
        throw FieldException(field + ".actorTemplate",
                             "{}: the fighter has no {}; each one needs them all, as in Fighters/Fighter.json", file,
                             missing);
    }
    // An attack clip's event that no ability answers would strike nothing, and only log an error at each strike.
    for (const Animator* animator : fighter.GetComponentsInChildren<Animator>(Search::IncludeInactive)) {
        try {
            animator->RequireReceivers();
        } catch (const DataException& unanswered) {
            throw FieldException(field + ".actorTemplate", "{}: {}", file, unanswered.what());
        }
    }
    if (const ActorTypes written =
            fighter.GetComponentInChildren<ActorBaseAbility>(Search::IncludeInactive)->ActorType();
        written != type) {
        throw FieldException(field + ".actorTemplate",
                             "{}: the fighter is a {}, and this list holds the {}s; set its actorType to {}", file,
                             EnumName(written), EnumName(type), EnumName(type));
    }
}

} // namespace

void ActorData::Describe(Fields<ActorData>& fields) {
    fields.Add("name", &ActorData::name);
    fields.Required("icon", &ActorData::icon);
    fields.Required("sound", &ActorData::sound);
    fields.Required("actorTemplate", &ActorData::actorTemplate);
}

void ActorsDataConfig::Describe(Fields<ActorsDataConfig>& fields) {
    fields.Add("bonkoActors", &ActorsDataConfig::bonkoActors);
    fields.Add("bombActors", &ActorsDataConfig::bombActors);
    fields.AfterRead(&ActorsDataConfig::Check);
}

// Enemies reach the highest level and merges lead up to it, so a missing level shows only deep into the game, as a
// fighter that is not there.
void ActorsDataConfig::Check() {
    for (const auto& [field, type, actors] :
         {std::tuple{"bonkoActors", ActorTypes::Bonko, &bonkoActors}, {"bombActors", ActorTypes::Bomb, &bombActors}}) {
        if (std::ssize(*actors) < LevelManager::LIMIT_UNIT_LEVEL) {
            throw FieldException(field, "holds {}, and there must be one for each level from 1 to {}",
                                 Counted(std::ssize(*actors), "fighter", "fighters"), LevelManager::LIMIT_UNIT_LEVEL);
        }
        for (std::size_t i = 0; i < actors->size(); ++i) {
            CheckFighter((*actors)[i], type, fmt::format("{}[{}]", field, i));
        }
    }
}

const ActorData& ActorsDataConfig::Entry(ActorTypes actorType, int index) const {
    if (actorType != ActorTypes::Bonko && actorType != ActorTypes::Bomb) {
        throw NotImplementedException("actorType");
    }
    const std::vector<ActorData>& actors = actorType == ActorTypes::Bonko ? bonkoActors : bombActors;
    if (index < 0 || index >= std::ssize(actors)) {
        throw OutOfRangeException("index");
    }
    return actors[index];
}
