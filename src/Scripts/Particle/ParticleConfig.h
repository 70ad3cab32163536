/*
 * Holds the data from which `ParticleManager` spawns an effect: what to copy, where to shift it,
 * how to turn and scale it, and what it does on stopping. It is only read after loading.
 */
#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Scripts/Packages.h"

/// A particle effect and how it is placed.
class ParticleConfig final : public Engine::Asset {
public:
    static void Describe(Engine::Fields<ParticleConfig>& fields);

    Ref<Engine::ParticleSystem> ParticleTemplate() const { return particleTemplate; }
    // Added to the spawn position along the world's axes, whatever the rotation: an offset of (0,
    // 1, 0) at (2, 0, 0) gives (2, 1, 0).
    Engine::Vec3 OffsetPosition() const { return offsetPosition; }
    /// Euler angles.
    Engine::Vec3 Rotation() const { return rotation; }
    Engine::Vec3 Scale() const { return scale; }
    Engine::ParticleStopAction StopAction() const { return stopAction; }

private:
    // Has no default, and spawning dereferences it, so a config must name a template before it is
    // used.
    Ref<Engine::ParticleSystem> particleTemplate;
    Engine::Vec3 offsetPosition{0};
    Engine::Vec3 rotation{0};
    Engine::Vec3 scale{1};
    Engine::ParticleStopAction stopAction = Engine::ParticleStopAction::None;
};
