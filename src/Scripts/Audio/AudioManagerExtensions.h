#pragma once

#include "Scripts/Packages.h"
#include "Services/AudioManager/IAudioManager.h"

namespace AudioManagerExtensions {

/// Full volume or silence.
void SetGroupVolume(IAudioManager& audioManager, Game::Audio::AudioTrackGroup group, bool value);
void SetAllGroupsVolume(IAudioManager& audioManager, bool value);
void SetAllGroupsVolume(IAudioManager& audioManager, int value);

/// At a slightly random pitch, for a sound that comes many times in a row.
void PlayOnceVaried(IAudioManager& audioManager, Ref<AudioTrack> track);

} // namespace AudioManagerExtensions
