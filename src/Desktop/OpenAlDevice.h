#pragma once

#include "Engine/Host/ISoundDevice.h"

#include <span>

namespace Desktop {

/// Sound through OpenAL. Where there is no sound card it plays nothing, and the game runs silent.
///
/// The speakers are opened by `Open` or by the first sound, whichever comes first, since opening them takes a while
/// that a program starting up can spend better.
class OpenAlDevice final : public Engine::ISoundDevice {
public:
    enum class Output {
        Speakers,
        /// The mix is taken with `Record`.
        Memory,
    };

    static constexpr int RECORDING_RATE = 44100;

    explicit OpenAlDevice(Output output = Output::Speakers);
    ~OpenAlDevice() override;

    /// Opens the device if that has not been tried yet.
    void Open();

    Engine::VoiceId Play(std::shared_ptr<const Engine::Waveform> waveform,
                         const Engine::VoiceSettings& settings) override;
    void Adjust(Engine::VoiceId voice, const Engine::VoiceSettings& settings) override;
    void Stop(Engine::VoiceId voice) override;
    bool IsPlaying(Engine::VoiceId voice) const override;
    void SetPaused(bool paused) override;
    bool Poll() override;

    /// Mixes the next stretch of an `Output::Memory` device; left and right samples alternate.
    void Record(std::span<float> samples);

private:
    struct Connection;

    static std::unique_ptr<Connection> Connect(Output output);

    std::unique_ptr<Connection> _connection;
    bool _isOpened = false;
    bool _isPaused = false;
    std::uint64_t _voicesStarted = 0;
};

} // namespace Desktop
