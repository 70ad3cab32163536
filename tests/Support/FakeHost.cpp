/*
 * Host services that a test drives by hand. Time moves only when `Advance` is called, and requests
 * are completed only in `Poll`, so a time-out reached in `Advance` is reported at the next `Poll`.
 * Voices stay in a list after they end, until `ForgetFinished` drops the oldest, and their ids
 * stay valid across that.
 */
#include "Support/FakeHost.h"

#include "Engine/Audio/Waveform.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Files.h"

#include <algorithm>

using namespace Engine;

namespace Testing {
namespace {

// Stands for one path in the machine's set and takes it out again when destroyed. It holds the set
// by reference, so it must not outlive the machine.
class FakeFileLock final : public IFileLock {
public:
    FakeFileLock(std::set<std::filesystem::path>& locked, std::filesystem::path file)
        : _locked(locked), _file(std::move(file)) {}
    ~FakeFileLock() override { _locked.erase(_file); }
    FakeFileLock(const FakeFileLock&) = delete;
    FakeFileLock& operator=(const FakeFileLock&) = delete;

private:
    std::set<std::filesystem::path>& _locked;
    std::filesystem::path _file;
};

} // namespace

std::unique_ptr<IFileLock> FakeMachine::TryLockFile(const std::filesystem::path& file) {
    if (!lockFailure.empty()) {
        throw IOException("Cannot lock {}: {}", file.string(), lockFailure);
    }
    if (isLockFileReplaced) {
        throw Files::UnusableFileException("Cannot read {}: it is a link, not a regular file", file.string());
    }
    if (!_lockedFiles.insert(file).second) {
        return nullptr;
    }
    return std::make_unique<FakeFileLock>(_lockedFiles, file);
}

void FakeHttpClient::Get(const std::string& url, std::chrono::milliseconds timeout, std::size_t mostBytes,
                         Completion completion) {
    requestedUrls.push_back(url);
    _pending.push_back({url, std::chrono::duration<float>(timeout).count(), mostBytes, std::move(completion)});
}

void FakeHttpClient::Poll() {
    // The list is taken out first, so a completion may call `Get` without disturbing the loop.
    // Such a new request is first looked at in the next `Poll`.
    for (Request& request : std::exchange(_pending, {})) {
        // Tested before `respond`, so a request out of time fails even if an answer is ready.
        if (request.secondsLeft <= 0) {
            request.completion({.error = "Request timeout"});
        } else if (auto response = respond(request.url); response && response->body.size() > request.mostBytes) {
            request.completion({.status = response->status, .error = "The answer is too long"});
        } else if (response) {
            request.completion(std::move(*response));
        } else {
            _pending.push_back(std::move(request));
        }
    }
}

void FakeHttpClient::Advance(float seconds) {
    for (Request& request : _pending) {
        request.secondsLeft -= seconds;
    }
}

VoiceId FakeSoundDevice::Play(std::shared_ptr<const Waveform> waveform, const VoiceSettings& settings) {
    voices.push_back({std::move(waveform), settings});
    // Ids count from 1 over all voices ever played. With 2 forgotten and 3 in the list, the newest
    // is 5, and `IndexOf` gives 5 - 2 - 1 = 2.
    return VoiceId(_forgotten + voices.size());
}

void FakeSoundDevice::Adjust(VoiceId voice, const VoiceSettings& settings) {
    if (IsPlaying(voice)) {
        voices[IndexOf(voice)].settings = settings;
    }
}

void FakeSoundDevice::Stop(VoiceId voice) {
    if (IsPlaying(voice)) {
        voices[IndexOf(voice)].playing = false;
    }
}

bool FakeSoundDevice::IsPlaying(VoiceId voice) const {
    // The first test also guards `IndexOf`, which would wrap below zero for a forgotten voice. An
    // id not yet given out makes `at` throw.
    return std::size_t(voice) > _forgotten && voices.at(IndexOf(voice)).playing;
}

int FakeSoundDevice::PlayingCount() const {
    return int(std::ranges::count_if(voices, &Voice::playing));
}

void FakeSoundDevice::Advance(float seconds) {
    for (Voice& voice : voices) {
        if (voice.playing && !paused) {
            // Pitch is speed: at pitch 2, a sound of 2 seconds ends after 1.
            voice.position += seconds * voice.settings.pitch;
            voice.playing = voice.settings.loop || voice.position < voice.waveform->Seconds();
        }
    }
}

void FakeSoundDevice::ChangeOutput() {
    for (Voice& voice : voices) {
        voice.playing = false;
    }
    _outputChanged = true;
}

void FakeSoundDevice::ForgetFinished() {
    // Stops at the first playing voice, because a gap further on would break the sum in `IndexOf`.
    // If none plays, the whole list goes.
    const auto firstPlaying = std::ranges::find_if(voices, &Voice::playing);
    _forgotten += firstPlaying - voices.begin();
    voices.erase(voices.begin(), firstPlaying);
}

void FakeHost::Advance(float seconds) {
    machine.now += std::chrono::round<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
    http.Advance(seconds);
    sound.Advance(seconds);
}

} // namespace Testing
