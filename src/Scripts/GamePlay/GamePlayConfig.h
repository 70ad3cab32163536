#pragma once

#include "Scripts/Packages.h"
#include "Services/Configs/Config.h"

class ParticleConfig;

/// The sounds that end a level, and the effect on a bought fighter.
class GamePlayConfig final : public Trelvik::Configs::Config, public Trelvik::Configs::ITypedConfig {
public:
    static void Describe(Engine::Fields<GamePlayConfig>& fields);

    Ref<AudioTrack> WinLevel() const { return winLevel; }
    Ref<AudioTrack> LoseLevel() const { return loseLevel; }
    Ref<ParticleConfig> BuyParticle() const { return buyParticle; }

private:
    Ref<AudioTrack> winLevel;
    Ref<AudioTrack> loseLevel;
    Ref<ParticleConfig> buyParticle;
};
