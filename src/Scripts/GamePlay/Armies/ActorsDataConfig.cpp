#include "Scripts/GamePlay/Armies/ActorsDataConfig.h"

#include "Engine/Core/Fields.h"
#include "Engine/Widgets/Sprite.h"
#include "Scripts/GamePlay/LevelData/LevelManager.h"
#include "Scripts/Utility/IntToStringExtencion.h"
#include "Services/AudioManager/AudioTrack.h"
#include "Units/UnitsExtensions/GameUnit.h"

#include <utility>

using namespace Engine;
using IntToStringExtencion::Counted;

REGISTER_TYPE(ActorsDataConfig, Trelvik::Configs::Config, Trelvik::Configs::ITypedConfig);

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
    for (const auto& [field, actors] : {std::pair{"bonkoActors", &bonkoActors}, {"bombActors", &bombActors}}) {
        if (std::ssize(*actors) < LevelManager::LIMIT_UNIT_LEVEL) {
            throw DataException("{}: holds {}, and there must be one for each level from 1 to {}", field,
                                Counted(std::ssize(*actors), "fighter", "fighters"), LevelManager::LIMIT_UNIT_LEVEL);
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
