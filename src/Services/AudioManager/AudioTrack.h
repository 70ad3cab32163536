#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/OrderedMap.h"

namespace Game::Audio {

/// The groups that have a volume of their own.
enum class AudioTrackGroup { None, Music, Sound };

/// A sound and how to play it. The kinds of track differ in how they choose the clip.
class AudioTrack : public Engine::Asset {
public:
    static void Describe(Engine::Fields<AudioTrack>& fields);

    /// The clip for one playing; asking again may give another.
    virtual Engine::Ref<Engine::AudioClip> Clip() = 0;

    AudioTrackGroup Group() const { return group; }
    float Volume() const { return volume; }
    float SpatialBlend() const { return spatialBlend; }
    float MinDistance() const { return minDistance; }
    float MaxDistance() const { return maxDistance; }
    Engine::RolloffMode GetRolloffMode() const { return rolloffMode; }

private:
    AudioTrackGroup group = AudioTrackGroup::None;
    float volume = 1;
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 135;
    Engine::RolloffMode rolloffMode = Engine::RolloffMode::Linear;
};

/// A track of one clip.
class DefaultAudioTrack final : public AudioTrack {
public:
    static void Describe(Engine::Fields<DefaultAudioTrack>& fields);

    Engine::Ref<Engine::AudioClip> Clip() override { return clip; }

private:
    Engine::Ref<Engine::AudioClip> clip;
};

/// A track that draws one of its clips each time, and never the same twice in a row if it has another.
class RandomizedAudioTrack final : public AudioTrack {
public:
    static void Describe(Engine::Fields<RandomizedAudioTrack>& fields);

    Engine::Ref<Engine::AudioClip> Clip() override;

private:
    std::vector<Engine::Ref<Engine::AudioClip>> clips;
    /// The clips that may come next.
    Engine::OrderedSet<Engine::Ref<Engine::AudioClip>> _buffer;
    Engine::Ref<Engine::AudioClip> _previous;
};

} // namespace Game::Audio
