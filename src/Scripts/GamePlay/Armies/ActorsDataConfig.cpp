#include "Scripts/GamePlay/Armies/ActorsDataConfig.h"

#include "Engine/Core/Fields.h"
#include "Engine/Widgets/Sprite.h"
#include "Services/AudioManager/AudioTrack.h"
#include "Units/UnitsExtensions/GameUnit.h"

using namespace Engine;

REGISTER_TYPE(ActorsDataConfig, Trelvik::Configs::Config, Trelvik::Configs::ITypedConfig);

void ActorData::Describe(Fields<ActorData>& fields) {
    fields.Add("name", &ActorData::name);
    fields.Add("icon", &ActorData::icon);
    fields.Add("sound", &ActorData::sound);
    fields.Add("actorTemplate", &ActorData::actorTemplate);
}

void ActorsDataConfig::Describe(Fields<ActorsDataConfig>& fields) {
    fields.Add("bonkoActors", &ActorsDataConfig::bonkoActors);
    fields.Add("bombActors", &ActorsDataConfig::bombActors);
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
