/*
 * Offers two ways to spawn an effect, with an explicit rotation or with the config's. The second
 * is a plain method that turns the config's angles into a quaternion and calls the first, so an
 * implementation has only one method to write.
 */
#pragma once

#include "Scripts/Particle/ParticleConfig.h"

/// Plays configured particle effects at world positions.
class IParticleManager {
public:
    virtual ~IParticleManager() = default;

    virtual Engine::ParticleSystem& SpawnParticle(const ParticleConfig& particleConfig, Engine::Vec3 position,
                                                  Engine::Quat rotation, Engine::Transform* parent) = 0;

    /// With the config's own rotation.
    Engine::ParticleSystem& SpawnParticle(const ParticleConfig& particleConfig, Engine::Vec3 position,
                                          Engine::Transform* parent) {
        return SpawnParticle(particleConfig, position, Engine::EulerRotation(particleConfig.Rotation()), parent);
    }
};

// The `using` is needed because the override would otherwise hide the overload without a rotation
// from calls made on this class.
class ParticleManager final : public IParticleManager {
public:
    using IParticleManager::SpawnParticle;
    Engine::ParticleSystem& SpawnParticle(const ParticleConfig& particleConfig, Engine::Vec3 position,
                                          Engine::Quat rotation, Engine::Transform* parent) override;
};
