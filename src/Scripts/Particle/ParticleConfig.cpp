/*
 * Ties the effect's settings to their names in the asset data. The names must match that data, and
 * none of the fields is marked as required.
 */
#include "Scripts/Particle/ParticleConfig.h"

#include "Engine/Core/Fields.h"

using namespace Engine;

REGISTER_TYPE(ParticleConfig, Asset);

void ParticleConfig::Describe(Fields<ParticleConfig>& fields) {
    fields.Add("particleTemplate", &ParticleConfig::particleTemplate);
    fields.Add("offsetPosition", &ParticleConfig::offsetPosition);
    fields.Add("rotation", &ParticleConfig::rotation);
    fields.Add("scale", &ParticleConfig::scale);
    fields.Add("stopAction", &ParticleConfig::stopAction);
}
