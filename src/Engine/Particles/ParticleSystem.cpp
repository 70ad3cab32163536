/*
 * Runs bursts on one clock for each system. `Play` throws every particle at once and notes when
 * the last one ends; `Advance` only moves the clock and, past that end, clears the particles and
 * carries out the stop action. Drawing goes through `ForEachSpeck`, which works out each living
 * particle from the clock, so nothing is stored per frame.
 */
#include "Engine/Particles/ParticleSystem.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Time.h"
#include "Engine/Particles/ParticleGraphic.h"
#include "Engine/Scene/SceneObject.h"

#include <glm/trigonometric.hpp>

#include <array>

namespace Engine {
namespace {

/// `right` and `up` span the particle's plane and are as long as its radius.
void AddShape(FlatList& list, const Burst& burst, const Speck& speck, Vec3 centre, Vec3 right, Vec3 up) {
    // Odd corners are pulled in to the waist: 10 corners with a waist of 0.5 make a five-pointed
    // star with a corner every 36 degrees, while a waist of 1 leaves a regular polygon.
    const auto spoke = [&](int corner) {
        const float angle = glm::radians(speck.degrees + 360 * float(corner) / float(burst.corners));
        return (right * std::cos(angle) + up * std::sin(angle)) * (corner % 2 == 0 ? 1 : burst.waist);
    };
    Vec3 from = spoke(0);
    for (int corner = 1; corner <= burst.corners; ++corner) {
        const Vec3 to = spoke(corner);
        const std::array slice{centre + from, centre + to, centre + to * burst.hole, centre + from * burst.hole};
        // Without a hole the third point is the centre itself and a triangle is enough; with one,
        // the fourth point closes the slice along the inner edge.
        list.AddFan(std::span(slice).first(burst.hole > 0 ? 4 : 3), speck.color);
        from = to;
    }
}

} // namespace

REGISTER_TYPE(ParticleSystem, Behaviour);

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Add("bursts", &ParticleSystem::bursts);
    fields.Add("stopAction", &ParticleSystem::stopAction);
    fields.Add("playsOnEnable", &ParticleSystem::playsOnEnable);
    fields.AfterRead(&ParticleSystem::Check);
}

void ParticleSystem::Check() {
    std::int64_t particles = 0;
    for (const Burst& burst : bursts) {
        particles += burst.count;
        // Four bursts of 5000 just pass; one particle more is refused.
        if (particles > MOST_PARTICLES) {
            throw FieldException("bursts", "a particle system throws at most {} particles", MOST_PARTICLES);
        }
    }
}

void ParticleSystem::AdvanceAll() {
    // Loops over a copy, because a stop action can disable a system and so change the roster
    // during the loop.
    for (ParticleSystem* system : std::vector(Enabled())) {
        system->Advance(Time::DeltaTime());
    }
}

void ParticleSystem::OnEnable() {
    Rostered::OnEnable();
    if (playsOnEnable) {
        Play();
    }
}

void ParticleSystem::Play() {
    _isPlaying = true;
    _elapsed = 0;
    _duration = 0;
    _particles.clear();
    for (const Burst& burst : bursts) {
        auto& thrown = _particles.emplace_back();
        for (int index = 0; index < burst.count; ++index) {
            thrown.push_back(burst.Throw(index));
            // The latest end counts, not the longest life: a delay of 1 with a lifetime of 2
            // outlasts a lifetime of 2.5 without delay.
            _duration = std::max(_duration, thrown.back().delay + thrown.back().lifetime);
        }
    }
}

void ParticleSystem::Advance(float seconds) {
    _elapsed += seconds;
    // A system without particles has a duration of 0, so its first step after `Play` already ends
    // it and triggers the stop action.
    if (!_isPlaying || _elapsed < _duration) {
        return;
    }
    _isPlaying = false;
    _particles.clear();
    if (stopAction == ParticleStopAction::Disable) {
        GetSceneObject().SetActive(false);
    } else if (stopAction == ParticleStopAction::Destroy) {
        Destroy(GetSceneObject());
    }
}

void ParticleSystem::ForEachSpeck(const std::function<void(const Burst&, const Speck&)>& visit) const {
    for (std::size_t i = 0; i < _particles.size(); ++i) {
        for (const Burst::Particle& particle : _particles[i]) {
            // A delay of 0.5 and a lifetime of 2 show the particle from 0.5 until just before 2.5.
            // A lifetime of 0 never passes, which keeps `At` from dividing by it.
            if (const float age = _elapsed - particle.delay; age >= 0 && age < particle.lifetime) {
                visit(bursts[i], bursts[i].At(particle, age));
            }
        }
    }
}

void ParticleSystem::Draw(DrawList& list) const {
    if (GetComponent<ParticleGraphic>()) {
        return;
    }
    const Transform& transform = GetTransform();
    // Radii follow the object's scale along x alone, whereas positions go through its whole
    // transform.
    const float scale = glm::length(transform.WorldMatrix()[0]);
    ForEachSpeck([&](const Burst& burst, const Speck& speck) {
        const Vec3 right = burst.flat ? RIGHT : list.viewpoint.rotation * RIGHT;
        const Vec3 up = burst.flat ? FORWARD : list.viewpoint.rotation * UP;
        const float radius = speck.radius * scale;
        AddShape(list.world, burst, speck, transform.TransformPoint(speck.position), right * radius, up * radius);
    });
}

} // namespace Engine
