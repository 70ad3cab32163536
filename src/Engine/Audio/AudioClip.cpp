#include "Engine/Audio/AudioClip.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Files.h"

namespace Engine {

REGISTER_TYPE(AudioClip, Asset);

void AudioClip::Describe(Fields<AudioClip>& fields) {
    fields.FileFormat(".wav", &AudioClip::Read);
}

void AudioClip::Read(const std::string& file) {
    _waveform = std::make_shared<Waveform>(DecodeWav(Files::Read(file)));
}

} // namespace Engine
