/*
 * Registers the track assets and their fields, and implements the random choice of clip. A
 * randomized track keeps the last clip out of the draw and puts it back one call later.
 */
#include "Services/AudioManager/AudioTrack.h"

#include "Engine/Core/Fields.h"
#include "Events/Utility/FunctionalExtension/CollectionExtensions.h"

namespace Game::Audio {

using namespace Engine;

REGISTER_TYPE(AudioTrack, Asset);
REGISTER_TYPE(DefaultAudioTrack, AudioTrack);
REGISTER_TYPE(RandomizedAudioTrack, AudioTrack);

void AudioTrack::Describe(Fields<AudioTrack>& fields) {
    fields.Add("group", &AudioTrack::group);
    fields.Add("volume", &AudioTrack::volume);
    fields.Add("spatialBlend", &AudioTrack::spatialBlend);
    fields.Add("minDistance", &AudioTrack::minDistance);
    fields.Add("maxDistance", &AudioTrack::maxDistance);
    fields.Add("rolloffMode", &AudioTrack::rolloffMode);
}

void DefaultAudioTrack::Describe(Fields<DefaultAudioTrack>& fields) {
    fields.Required("clip", &DefaultAudioTrack::clip);
}

void RandomizedAudioTrack::Describe(Fields<RandomizedAudioTrack>& fields) {
    fields.Required("clips", &RandomizedAudioTrack::clips);
}

Ref<AudioClip> RandomizedAudioTrack::Clip() {
    // Fills the set on the first draw only; from then on clips just move between it and the
    // previous one.
    if (_buffer.empty() && !_previous) {
        for (const Ref<AudioClip>& clip : clips) {
            _buffer.Add(clip);
        }
    }
    // With a single clip this repeats it, and with no clips it returns null.
    if (_buffer.empty()) {
        return _previous;
    }
    const Ref<AudioClip> drawn = Trelvik::Utility::FunctionalExtension::CollectionExtensions::RandomOne(_buffer);
    _buffer.Remove(drawn);
    // The resting clip returns only after the draw. With A, B and C, drawing B leaves A and C;
    // drawing A next leaves C and B.
    if (const Ref<AudioClip> resting = std::exchange(_previous, drawn)) {
        _buffer.Add(resting);
    }
    return drawn;
}

} // namespace Game::Audio
