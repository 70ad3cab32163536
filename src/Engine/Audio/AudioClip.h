#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Audio/Waveform.h"

#include <memory>

namespace Engine {

/// A sound from a ".wav" file.
class AudioClip final : public Asset {
public:
    static void Describe(Fields<AudioClip>& fields);

    /// In seconds, at pitch 1.
    float Length() const { return _waveform->Seconds(); }
    const std::shared_ptr<const Waveform>& GetWaveform() const { return _waveform; }

private:
    void Read(const std::string& file);

    std::shared_ptr<const Waveform> _waveform = std::make_shared<Waveform>();
};

} // namespace Engine
