/*
 * Turns on/off switches into volumes of 1 or 0 for the audio groups, and plays one-shot sounds at
 * a varied pitch.
 */
#include "Scripts/Audio/AudioManagerExtensions.h"

#include "Engine/Core/Random.h"

namespace AudioManagerExtensions {

using namespace Game::Audio;

void SetGroupVolume(IAudioManager& audioManager, AudioTrackGroup group, bool value) {
    audioManager.SetGroupVolume(group, value ? 1 : 0);
}

void SetAllGroupsVolume(IAudioManager& audioManager, bool value) {
    // The conditional gives an `int`, so this picks the overload below instead of calling itself.
    SetAllGroupsVolume(audioManager, value ? 1 : 0);
}

void SetAllGroupsVolume(IAudioManager& audioManager, int value) {
    for (const AudioTrackGroup group : {AudioTrackGroup::None, AudioTrackGroup::Music, AudioTrackGroup::Sound}) {
        audioManager.SetGroupVolume(group, static_cast<float>(value));
    }
}

void PlayOnceVaried(IAudioManager& audioManager, Ref<AudioTrack> track) {
    // The last argument is drawn anew on each call, between 0.95 and 1.05.
    audioManager.PlayOnce(track, NO_FADE, Engine::Ease::Linear, NO_COOLDOWN, 1 + Engine::Random::Range(-0.05f, 0.05f));
}

} // namespace AudioManagerExtensions
