/*
 * Plays waveforms through OpenAL, one source for each voice and one shared buffer for each
 * waveform. What belongs to an open device sits in a Connection, which is null while there is
 * none, and the public methods then do nothing or report silence. Play opens the speakers if need
 * be, starts a source and hands out a voice number, by which Adjust, Stop and IsPlaying find the
 * source again. Poll has to be called regularly: it deletes the sources that have ended and
 * replaces a device that was lost.
 */
#include "Desktop/OpenAlDevice.h"

#include "Desktop/MutedStandardError.h"
#include "Engine/Audio/Waveform.h"
#include "Engine/Core/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <unordered_map>
#include <utility>

using namespace Engine;

namespace Desktop {
namespace {

/// The limiter turns the mix down where many sounds at once would clip. The game puts no effect on a sound, and
/// voices without effect sends take less memory.
constexpr std::array<ALCint, 11> RECORDING_FORMAT = {ALC_OUTPUT_LIMITER_SOFT,
                                                     ALC_TRUE,
                                                     ALC_MAX_AUXILIARY_SENDS,
                                                     0,
                                                     ALC_FORMAT_CHANNELS_SOFT,
                                                     ALC_STEREO_SOFT,
                                                     ALC_FORMAT_TYPE_SOFT,
                                                     ALC_FLOAT_SOFT,
                                                     ALC_FREQUENCY,
                                                     OpenAlDevice::RECORDING_RATE,
                                                     0};

// Names and values in turn. The first 0 is the number of sends, the last one ends the list.
constexpr std::array<ALCint, 5> SPEAKER_FORMAT{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_MAX_AUXILIARY_SENDS, 0, 0};

ALCdevice* OpenSpeakers() {
    const MutedStandardError muted;
    return alcOpenDevice(nullptr);
}

// OpenAL places only mono waveforms in space, so the pan does not move a stereo one.
void Apply(ALuint source, const VoiceSettings& settings) {
    // Beyond 1 the square root below would get a negative number. A pan of 0.6 becomes the
    // position (0.6, 0, -0.8).
    const float pan = std::clamp(settings.pan, -1.0f, 1.0f);
    // OpenAL refuses a negative gain or pitch and would keep the value from before.
    alSourcef(source, AL_GAIN, std::max(settings.volume, 0.0f));
    alSourcef(source, AL_PITCH, std::max(settings.pitch, 0.0f));
    alSourcei(source, AL_LOOPING, settings.loop);
    // On the unit circle in front of the listener, where distance takes nothing off the volume.
    alSource3f(source, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));
}

bool IsSounding(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

} // namespace

/// An open device with all that lives on it.
struct OpenAlDevice::Connection {
    // Declared before the context, so that it is closed after it: members are destroyed in reverse
    // order.
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
    std::unordered_map<std::shared_ptr<const Waveform>, ALuint> buffers;
    std::map<VoiceId, ALuint> sources;

    // Runs before the members are destroyed, while the context is still there to delete from.
    // Sources go first, since OpenAL does not delete a buffer that a source still holds. The
    // context must not be current when it is destroyed.
    ~Connection() {
        for (const auto& [voice, source] : sources) {
            alDeleteSources(1, &source);
        }
        for (const auto& [waveform, buffer] : buffers) {
            alDeleteBuffers(1, &buffer);
        }
        alcMakeContextCurrent(nullptr);
    }

    ALuint BufferOf(const std::shared_ptr<const Waveform>& waveform) {
        // A new entry starts as 0, which is no buffer's name, so the samples are uploaded once for
        // each waveform. The key shares ownership, so no other waveform can turn up at the same
        // address while the buffer exists.
        ALuint& buffer = buffers[waveform];
        if (!buffer) {
            alGenBuffers(1, &buffer);
            alBufferData(buffer, waveform->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                         waveform->samples.data(), ALsizei(std::span(waveform->samples).size_bytes()),
                         waveform->sampleRate);
        }
        return buffer;
    }

    // Gives sources back to OpenAL, which has a limited number of them. A voice dropped here is
    // unknown from then on, so a late Adjust or Stop does nothing.
    void DeleteEndedSources() {
        std::erase_if(sources, [](const auto& entry) {
            if (IsSounding(entry.second)) {
                return false;
            }
            alDeleteSources(1, &entry.second);
            return true;
        });
    }

    bool IsLost() const {
        // Starts as true, so that a query that fails does not count as a loss.
        ALCint connected = ALC_TRUE;
        alcGetIntegerv(device.get(), ALC_CONNECTED, 1, &connected);
        return !connected;
    }
};

OpenAlDevice::OpenAlDevice(Output output) {
    if (output == Output::Memory) {
        _connection = Connect(output);
        // Keeps Open from replacing the recording device with the speakers.
        _isOpened = true;
    }
}

OpenAlDevice::~OpenAlDevice() = default;

std::unique_ptr<OpenAlDevice::Connection> OpenAlDevice::Connect(Output output) {
    const bool recording = output == Output::Memory;
    auto connection = std::make_unique<Connection>();
    connection->device.reset(recording ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenSpeakers());
    if (connection->device) {
        connection->context.reset(
            alcCreateContext(connection->device.get(), recording ? RECORDING_FORMAT.data() : SPEAKER_FORMAT.data()));
    }
    // On the early return the connection closes whatever part of it was opened.
    if (!connection->context || !alcMakeContextCurrent(connection->context.get())) {
        Log::Warning("There is no sound device, so the game runs silent.");
        return nullptr;
    }
    return connection;
}

void OpenAlDevice::Open() {
    // The flag is set before connecting, so a failed attempt is not repeated with every sound.
    if (!std::exchange(_isOpened, true)) {
        _connection = Connect(Output::Speakers);
        // A pause asked for while there was no device was only remembered, and takes effect now.
        if (_isPaused) {
            SetPaused(true);
        }
    }
}

VoiceId OpenAlDevice::Play(std::shared_ptr<const Waveform> waveform, const VoiceSettings& settings) {
    Open();
    ALuint source = 0;
    if (_connection) {
        alGenSources(1, &source);
    }
    // Still 0 without a device, or when OpenAL has no source left to give.
    if (!source) {
        return VoiceId::None;
    }
    alSourcei(source, AL_BUFFER, ALint(_connection->BufferOf(waveform)));
    Apply(source, settings);
    alSourcePlay(source);

    // The count starts at 1 and outlives the connection, so a voice from before a reconnection
    // cannot reach a newer sound.
    const auto voice = VoiceId(++_voicesStarted);
    _connection->sources[voice] = source;
    return voice;
}

void OpenAlDevice::Adjust(VoiceId voice, const VoiceSettings& settings) {
    if (IsPlaying(voice)) {
        Apply(_connection->sources.at(voice), settings);
    }
}

void OpenAlDevice::Stop(VoiceId voice) {
    if (IsPlaying(voice)) {
        alSourceStop(_connection->sources.at(voice));
    }
}

bool OpenAlDevice::IsPlaying(VoiceId voice) const {
    return _connection && _connection->sources.contains(voice) && IsSounding(_connection->sources.at(voice));
}

void OpenAlDevice::SetPaused(bool paused) {
    _isPaused = paused;
    if (_connection) {
        (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_connection->device.get());
    }
}

// Returns true when the device was lost, whether or not another could be opened. The voices of the
// lost one have ended by then.
bool OpenAlDevice::Poll() {
    if (!_connection) {
        return false;
    }
    if (!_connection->IsLost()) {
        _connection->DeleteEndedSources();
        return false;
    }
    // Closed before the next is opened, since closing leaves no context current.
    _connection.reset();
    _connection = Connect(Output::Speakers);
    return true;
}

void OpenAlDevice::Record(std::span<float> samples) {
    if (_connection) {
        // OpenAL counts a left and right pair as one: 1024 floats are 512 of them.
        alcRenderSamplesSOFT(_connection->device.get(), samples.data(), ALCsizei(samples.size() / 2));
    }
}

} // namespace Desktop
