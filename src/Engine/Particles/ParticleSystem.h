#pragma once

#include "Engine/Particles/Burst.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Scene/Rostered.h"

namespace Engine {

/// What becomes of a particle system's object when its last particle has gone.
enum class ParticleStopAction { None, Disable, Destroy };

/// Plays bursts of particles in game time. They move with its object.
class ParticleSystem final : public Rostered<ParticleSystem> {
public:
    /// All of its bursts together may throw no more.
    static constexpr int MOST_PARTICLES = 20'000;

    static void Describe(Fields<ParticleSystem>& fields);

    /// The particles' step of the frame.
    static void AdvanceAll();

    /// Starts over if it is playing.
    void Play();
    bool IsPlaying() const { return _isPlaying; }

    ParticleStopAction StopAction() const { return stopAction; }
    void SetStopAction(ParticleStopAction action) { stopAction = action; }

    /// Visits each particle that is alive, with its burst.
    void ForEachSpeck(const std::function<void(const Burst&, const Speck&)>& visit) const;

    /// Adds nothing if a `ParticleGraphic` shows the system.
    void Draw(DrawList& list) const;

private:
    void Check();
    void OnEnable() override;
    void Advance(float seconds);

    std::vector<Burst> bursts;
    ParticleStopAction stopAction = ParticleStopAction::None;
    bool playsOnEnable = false;

    /// For each burst.
    std::vector<std::vector<Burst::Particle>> _particles;
    bool _isPlaying = false;
    float _elapsed = 0;
    float _duration = 0;
};

} // namespace Engine
