#pragma once

#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tweens/Ease.h"
#include "Services/AudioManager/AudioTrack.h"

#include <limits>

namespace Game::Audio {

// Zero is a real duration, so "none" is not a number.
inline constexpr float NO_FADE = std::numeric_limits<float>::quiet_NaN();
inline constexpr float NO_COOLDOWN = NO_FADE;

/// Names a playing sound. Handles are pooled: once its sound has ended, a handle may stand for another.
class IAudioSourceHandle {
public:
    virtual ~IAudioSourceHandle() = default;
    virtual int Id() const = 0;
    virtual Engine::Ref<AudioTrack> Track() const = 0;
};

/// Plays tracks. A play gives no handle when the track has no clip, which is logged, or while its cooldown runs.
class IAudioManager {
public:
    using Handle = std::shared_ptr<IAudioSourceHandle>;
    using Ease = Engine::Ease;

    virtual ~IAudioManager() = default;

    virtual Handle PlayLoop(Engine::Ref<AudioTrack> track, float fadeDuration = NO_FADE,
                            Ease fadeEase = Ease::Linear) = 0;

    /// The fade is at both ends. The cooldown counts in game time from the track's last start.
    virtual Handle PlayOnce(Engine::Ref<AudioTrack> track, float fadeDuration = NO_FADE, Ease fadeEase = Ease::Linear,
                            float cooldown = NO_COOLDOWN, float pitch = 1) = 0;

    // The delays are in game time. A cancelled one plays nothing.
    virtual Engine::Task<Handle> PlayLoopDelayed(Engine::Ref<AudioTrack> track, float delay = 0,
                                                 float fadeDuration = NO_FADE, Ease fadeEase = Ease::Linear,
                                                 Engine::CancellationToken token = {}) = 0;
    virtual Engine::Task<Handle> PlayOnceDelayed(Engine::Ref<AudioTrack> track, float delay,
                                                 float fadeDuration = NO_FADE, Ease fadeEase = Ease::Linear,
                                                 float cooldown = NO_COOLDOWN, float pitch = 1,
                                                 Engine::CancellationToken token = {}) = 0;

    /// Does nothing if the sound has ended. A stop during a fade-out takes its place.
    virtual void Stop(const Handle& audioSourceHandle, float fadeDuration = NO_FADE, Ease fadeEase = Ease::Linear) = 0;

    /// From 0 to 1; it also reaches the sounds that are playing.
    virtual void SetGroupVolume(AudioTrackGroup group, float value) = 0;
    virtual void SetHeightAudioListener(float height) = 0;
};

} // namespace Game::Audio
