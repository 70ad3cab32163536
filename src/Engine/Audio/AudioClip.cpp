/*
 * Reads ".wav" assets into a shared waveform; a new read swaps the pointer, so holders of the old
 * one keep their samples.
 */
#include "Engine/Audio/AudioClip.h"

#include "Engine/Assets/AssetFiles.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Files.h"

namespace Engine {

REGISTER_TYPE(AudioClip, Asset);

void AudioClip::Describe(Fields<AudioClip>& fields) {
    fields.FileFormat(".wav", &AudioClip::Read);
}

void AudioClip::Read(const std::string& file) {
    _waveform = std::make_shared<Waveform>(DecodeWav(Files::ReadRegular(file, MOST_MEDIA_BYTES)));
}

} // namespace Engine
