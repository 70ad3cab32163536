/*
 * Makes a copy of a config's template at the given place, sets it up from the config and plays it.
 */
#include "Scripts/Particle/ParticleManager.h"

#include "Engine/Core/Fields.h"
#include "Engine/Scene/SceneObject.h"

using namespace Engine;

REGISTER_INTERFACE(IParticleManager);
REGISTER_TYPE(ParticleManager, IParticleManager);

// The rotation is used as given, and the config's own is not added to it. The caller may go on
// changing the effect through the returned reference.
ParticleSystem& ParticleManager::SpawnParticle(const ParticleConfig& particleConfig, Vec3 position, Quat rotation,
                                               Transform* parent) {
    ParticleSystem& effect =
        Instantiate(*particleConfig.ParticleTemplate(), {parent, position + particleConfig.OffsetPosition(), rotation});
    effect.SetStopAction(particleConfig.StopAction());
    // Replaces the template's own scale, and is relative to the parent.
    effect.GetTransform().SetLocalScale(particleConfig.Scale());
    effect.Play();
    return effect;
}
