/*
 * Declares the audio manager and the state behind its playings. A handle moves between the pool
 * and the map of registered handles: Prepare takes it from the first into the second, and Release
 * moves it back. The private methods pass ids where a tween has to find its playing again later.
 */
#pragma once

#include "Engine/Audio/AudioListener.h"
#include "Events/Utility/Pooling/Pool.h"
#include "Services/AudioManager/IAudioManager.h"
#include "Services/Initilization/IInitializable.h"

namespace Game::Audio {

// Defined in the source file; shared_ptr can hold a type that is still incomplete here.
class AudioSourceHandle;

/// Plays tracks on pooled audio sources, which last across scenes.
class AudioManager final : public IAudioManager, public Trelvik::Initilization::IInitializableSync {
public:
    AudioManager();

    void Initialize() override;

    Handle PlayLoop(Engine::Ref<AudioTrack> track, float fadeDuration, Ease fadeEase) override;
    Handle PlayOnce(Engine::Ref<AudioTrack> track, float fadeDuration, Ease fadeEase, float cooldown,
                    float pitch) override;
    Engine::Task<Handle> PlayLoopDelayed(Engine::Ref<AudioTrack> track, float delay, float fadeDuration, Ease fadeEase,
                                         Engine::CancellationToken token) override;
    Engine::Task<Handle> PlayOnceDelayed(Engine::Ref<AudioTrack> track, float delay, float fadeDuration, Ease fadeEase,
                                         float cooldown, float pitch, Engine::CancellationToken token) override;
    void Stop(const Handle& audioSourceHandle, float fadeDuration, Ease fadeEase) override;
    void SetGroupVolume(AudioTrackGroup group, float value) override;
    void SetHeightAudioListener(float height) override;

private:
    using PooledHandle = std::shared_ptr<AudioSourceHandle>;

    PooledHandle CreateHandle() const;
    /// A registered handle whose source is ready to play the track; null for a track without a clip.
    PooledHandle Prepare(Engine::Ref<AudioTrack> track, float fadeDuration, Ease fadeEase);
    void FadeOut(int id, float fadeDuration, Ease fadeEase);
    void Release(int id);
    float VolumeOf(const AudioTrack& track) const;

    // Its factory captures the address of this manager, so the manager must stay where it was
    // constructed.
    Trelvik::Utility::Pooling::Pool<PooledHandle> _audioSourceHandlesPool;
    Engine::Ref<Engine::Transform> _audioSourceParent;
    Engine::Ref<Engine::AudioListener> _audioListener;
    // Keyed by the source's id. A sound that is fading out stays here until its fade completes, so
    // group volume changes still reach it.
    Engine::OrderedMap<int, PooledHandle> _audioSourceHandles;
    // When PlayOnce last started each track; loops neither read nor write it.
    Engine::OrderedMap<Engine::Ref<AudioTrack>, double> _startTimeMap;
    Engine::OrderedMap<AudioTrackGroup, float> _groupsVolume;
};

} // namespace Game::Audio
