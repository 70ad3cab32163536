#pragma once

#include "Engine/Host/Host.h"
#include "Engine/Host/IHttpClient.h"
#include "Engine/Host/IMachine.h"
#include "Engine/Host/ISoundDevice.h"
#include "Support/FaultyDisk.h"

#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace Testing {

/// A machine whose answers a test sets, and which notes what it is asked to do.
struct FakeMachine final : Engine::IMachine {
    std::chrono::system_clock::time_point now = std::chrono::sys_days(std::chrono::year(2024) / 1 / 1);
    std::string deviceIdentifier = "test-device";
    std::string operatingSystem = "TestOS 1.0";
    std::string locale = "en-US";
    bool networkReachable = true;

    std::string clipboard;
    std::vector<std::string> openedUrls;
    bool screenAwake = false;
    /// Where it is not empty, no file can be locked, for this cause.
    std::string lockFailure;
    /// Where it is set, something else takes the lock file's place as it is made, as a link does, so that no lock can
    /// be had.
    bool isLockFileReplaced = false;

    std::chrono::system_clock::time_point UtcNow() const override { return now; }
    std::string DeviceIdentifier() const override { return deviceIdentifier; }
    std::string OperatingSystem() const override { return operatingSystem; }
    std::string Locale() const override { return locale; }
    bool IsNetworkReachable() const override { return networkReachable; }
    void SetClipboard(const std::string& text) override { clipboard = text; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void KeepScreenAwake(bool awake) override { screenAwake = awake; }
    /// Keeps out every other handle to the same file from this machine, and makes no file.
    std::unique_ptr<Engine::IFileLock> TryLockFile(const std::filesystem::path& file) override;

private:
    std::set<std::filesystem::path> _lockedFiles;
};

/// A network that answers as a test tells it to.
class FakeHttpClient final : public Engine::IHttpClient {
public:
    /// The answer to an address, asked for at every poll. Without one the request waits on, until its time-out. One
    /// whose body is longer than the request's limit fails it.
    std::function<std::optional<Engine::HttpResponse>(const std::string& url)> respond = [](const std::string&) {
        return Engine::HttpResponse{.status = 200};
    };
    std::vector<std::string> requestedUrls;

    void Get(const std::string& url, std::chrono::milliseconds timeout, std::size_t mostBytes,
             Completion completion) override;
    void Poll() override;
    void Advance(float seconds);

private:
    struct Request {
        std::string url;
        float secondsLeft;
        std::size_t mostBytes;
        Completion completion;
    };

    std::vector<Request> _pending;
};

/// A sound device that keeps a list of all that it has played.
class FakeSoundDevice final : public Engine::ISoundDevice {
public:
    struct Voice {
        std::shared_ptr<const Engine::Waveform> waveform;
        Engine::VoiceSettings settings;
        float position = 0;
        bool playing = true;
    };

    /// Oldest first.
    std::vector<Voice> voices;
    bool paused = false;

    Engine::VoiceId Play(std::shared_ptr<const Engine::Waveform> waveform,
                         const Engine::VoiceSettings& settings) override;
    void Adjust(Engine::VoiceId voice, const Engine::VoiceSettings& settings) override;
    void Stop(Engine::VoiceId voice) override;
    bool IsPlaying(Engine::VoiceId voice) const override;
    void SetPaused(bool value) override { paused = value; }
    bool Poll() override { return std::exchange(_outputChanged, false); }

    int PlayingCount() const;
    void Advance(float seconds);

    /// Acts as if the headphones had been pulled out.
    void ChangeOutput();
    /// Drops the oldest voices from the list, up to the first that still plays.
    void ForgetFinished();

private:
    std::size_t IndexOf(Engine::VoiceId voice) const { return std::size_t(voice) - _forgotten - 1; }

    std::size_t _forgotten = 0;
    bool _outputChanged = false;
};

/// A host with no display, device, network or real clock.
struct FakeHost {
    FakeMachine machine;
    FakeHttpClient http;
    FakeSoundDevice sound;
    FaultyDisk disk;

    Engine::Host AsHost() { return {machine, http, sound, disk}; }

    /// Lets real time pass: the wall clock moves, sounds play on and requests near their time-out.
    void Advance(float seconds);
};

} // namespace Testing
