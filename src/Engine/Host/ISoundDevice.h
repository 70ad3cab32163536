#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

struct Waveform;

/// Names one playing of a waveform. Ids are not reused, and one whose sound has ended is harmless.
enum class VoiceId : std::uint64_t { None };

struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    /// From -1, left, to 1, right. A stereo waveform keeps its own balance.
    float pan = 0;
    bool loop = false;

    bool operator==(const VoiceSettings&) const = default;
};

/// Mixes waveforms into the speakers.
class ISoundDevice {
public:
    virtual ~ISoundDevice() = default;

    /// Returns `VoiceId::None` if the sound cannot be played, as on a machine without a sound card.
    virtual VoiceId Play(std::shared_ptr<const Waveform> waveform, const VoiceSettings& settings) = 0;
    virtual void Adjust(VoiceId voice, const VoiceSettings& settings) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;

    /// Holds every voice where it is, and lets the device rest.
    virtual void SetPaused(bool paused) = 0;

    /// Called once a frame. Returns true if the output has changed since the last call, which ends every voice.
    virtual bool Poll() = 0;
};

} // namespace Engine
