#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Host/ISoundDevice.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// How a positional sound fades between its minimum and its maximum distance.
enum class RolloffMode { Logarithmic, Linear, Custom };

/// Plays one clip at a time. Its settings can be changed while it plays; motion does not change the pitch.
class AudioSource final : public Behaviour {
public:
    static void Describe(Fields<AudioSource>& fields);

    /// Plays the clip from its start. Does nothing without a clip, or while the source is switched off.
    void Play();
    void Stop();
    bool IsPlaying() const;

    Ref<AudioClip> Clip() const { return clip; }
    /// Counts from the next `Play` on.
    void SetClip(Ref<AudioClip> value) { clip = value; }

    float Volume() const { return volume; }
    /// Clamped to 0..1.
    void SetVolume(float value);
    float Pitch() const { return pitch; }
    void SetPitch(float value);
    bool Loop() const { return loop; }
    void SetLoop(bool value);

    /// From 0, heard alike everywhere, to 1, heard from where the source stands.
    float SpatialBlend() const { return spatialBlend; }
    void SetSpatialBlend(float value);
    float MinDistance() const { return minDistance; }
    void SetMinDistance(float value) { minDistance = value; }
    float MaxDistance() const { return maxDistance; }
    void SetMaxDistance(float value) { maxDistance = value; }
    RolloffMode GetRolloffMode() const { return rolloffMode; }
    void SetRolloffMode(RolloffMode value) { rolloffMode = value; }

private:
    void OnDisable() override { Stop(); }
    void LateUpdate() override;

    void AdjustVoice();
    VoiceSettings AsHeard() const;
    float VolumeAt(float distance) const;

    Ref<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;
    RolloffMode rolloffMode = RolloffMode::Logarithmic;
    /// The custom roll-off: volumes at even steps from the minimum to the maximum distance.
    std::vector<float> rolloffCurve{1, 0};

    VoiceId _voice = VoiceId::None;
};

} // namespace Engine
