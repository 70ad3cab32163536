/*
 * Registers the config under its base types and reads its two sounds and one effect as required
 * fields, for the level flow to fetch through the getters.
 */
#include "Scripts/GamePlay/GamePlayConfig.h"

#include "Engine/Core/Fields.h"
#include "Scripts/Particle/ParticleConfig.h"
#include "Services/AudioManager/AudioTrack.h"

using namespace Engine;

REGISTER_TYPE(GamePlayConfig, Trelvik::Configs::Config, Trelvik::Configs::ITypedConfig);

void GamePlayConfig::Describe(Fields<GamePlayConfig>& fields) {
    fields.Required("winLevel", &GamePlayConfig::winLevel);
    fields.Required("loseLevel", &GamePlayConfig::loseLevel);
    fields.Required("buyParticle", &GamePlayConfig::buyParticle);
}
