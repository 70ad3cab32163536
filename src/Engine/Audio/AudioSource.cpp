/*
 * Plays a clip as one voice of the host's sound device and keeps that voice in step with the
 * source. `AsHeard` works out volume and pan from the fields and the current listener; `Play`
 * starts the voice with them, and the setters and `LateUpdate` send them again through
 * `AdjustVoice`. `_voice` links these: while it is `None`, adjusting does nothing.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Application.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Core/Fields.h"
#include "Engine/Scene/Transform.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

ISoundDevice& Device() {
    return Application::Current().GetHost().sound;
}

// Reads the curve between its even steps: for 1, 0.5, 0 and a share of 0.75 the place is 1.5,
// which gives 0.25. The share must lie in 0..1; at 1 both indices are the last one.
float Sample(const std::vector<float>& curve, float share) {
    if (curve.empty()) {
        return 1;
    }
    const float place = share * float(curve.size() - 1);
    return std::lerp(curve[std::size_t(place)], curve[std::size_t(std::ceil(place))], place - std::floor(place));
}

} // namespace

REGISTER_TYPE(AudioSource, Behaviour);

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Add("clip", &AudioSource::clip);
    fields.Add("volume", &AudioSource::volume);
    fields.Add("pitch", &AudioSource::pitch);
    fields.Add("loop", &AudioSource::loop);
    fields.Add("spatialBlend", &AudioSource::spatialBlend);
    fields.Add("minDistance", &AudioSource::minDistance);
    fields.Add("maxDistance", &AudioSource::maxDistance);
    fields.Add("rolloffMode", &AudioSource::rolloffMode);
    fields.Add("rolloffCurve", &AudioSource::rolloffCurve);
}

void AudioSource::Play() {
    // Comes before the test, so the old voice ends even if no new one can start.
    Stop();
    if (clip && IsActiveAndEnabled()) {
        _voice = Device().Play(clip->GetWaveform(), AsHeard());
    }
}

void AudioSource::Stop() {
    Device().Stop(std::exchange(_voice, VoiceId::None));
}

bool AudioSource::IsPlaying() const {
    return Device().IsPlaying(_voice);
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    AdjustVoice();
}

void AudioSource::SetPitch(float value) {
    pitch = value;
    AdjustVoice();
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    AdjustVoice();
}

void AudioSource::SetSpatialBlend(float value) {
    spatialBlend = std::clamp(value, 0.0f, 1.0f);
    AdjustVoice();
}

void AudioSource::LateUpdate() {
    // Follows motion, and also brings changed distances and roll-off to a playing voice, as their
    // setters do not adjust it.
    if (spatialBlend > 0) {
        AdjustVoice();
    }
}

void AudioSource::AdjustVoice() {
    if (_voice != VoiceId::None) {
        Device().Adjust(_voice, AsHeard());
    }
}

VoiceSettings AudioSource::AsHeard() const {
    VoiceSettings settings{.volume = volume, .pitch = pitch, .loop = loop};
    if (const AudioListener* listener = AudioListener::Current()) {
        const Transform& ears = listener->GetTransform();
        const Vec3 offset = GetTransform().Position() - ears.Position();
        // With volume 0.8, blend 0.5 and a distance volume of 0.25, the factor is 0.625 and the
        // result 0.5.
        settings.volume *= std::lerp(1.0f, VolumeAt(glm::length(offset)), spatialBlend);
        settings.pan = glm::dot(Normalized(offset), ears.Rotation() * RIGHT) * spatialBlend;
    }
    return settings;
}

float AudioSource::VolumeAt(float distance) const {
    // The second test keeps the division below from a zero or negative range.
    if (distance <= minDistance || maxDistance <= minDistance) {
        return 1;
    }
    // Logarithmic fading therefore stops at the maximum distance without reaching silence: with 1
    // and 500 it stays at 0.002.
    distance = std::min(distance, maxDistance);
    if (rolloffMode == RolloffMode::Logarithmic) {
        return minDistance / distance;
    }
    const float share = (distance - minDistance) / (maxDistance - minDistance);
    return rolloffMode == RolloffMode::Linear ? 1 - share : Sample(rolloffCurve, share);
}

} // namespace Engine
