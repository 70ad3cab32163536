/*
 * Tests the sound device by recording its mix into memory and measuring what a listener would
 * hear. `Tone` makes the sound and `Listen` reduces a recording to the peak of each side and a
 * pitch. The last test covers a machine without a sound card and runs in a separate process.
 */
#include "Desktop/OpenAlDevice.h"
#include "Engine/Audio/Waveform.h"
#include "Support/CapturedLog.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

using namespace Engine;
using Desktop::OpenAlDevice;

namespace {

/// One second at 440 Hz.
std::shared_ptr<const Waveform> Tone() {
    // One second holds 440 whole waves, so a looped tone joins its own start smoothly.
    Waveform tone{.sampleRate = 22050};
    for (int i = 0; i < tone.sampleRate; ++i) {
        tone.samples.push_back(std::int16_t(16000 * std::sin(2 * std::numbers::pi * 440 * i / tone.sampleRate)));
    }
    return std::make_shared<Waveform>(tone);
}

struct Heard {
    float left = 0, right = 0, hertz = 0;
};

Heard Listen(OpenAlDevice& device, float seconds) {
    // A change of volume is eased in over the first few samples.
    std::vector<float> samples(2048);
    // This first recording is thrown away, as the next one overwrites it.
    device.Record(samples);

    // Two floats for each moment, left before right.
    samples.resize(2 * std::size_t(seconds * OpenAlDevice::RECORDING_RATE));
    device.Record(samples);
    Heard heard;
    for (std::size_t i = 2; i < samples.size(); i += 2) {
        heard.left = std::max(heard.left, samples[i]);
        heard.right = std::max(heard.right, samples[i + 1]);
        // Each rise of the left side through zero is one wave. Over half a second 440 Hz gives
        // about 220 of them, each adding 2; one wave more or less shifts the result by 2, within
        // the tolerance of 4.
        heard.hertz += samples[i - 2] < 0 && samples[i] >= 0 ? 1 / seconds : 0;
    }
    return heard;
}

TEST(OpenAlDevice, AToneIsHeardAtItsVolumePitchAndSide) {
    OpenAlDevice device(OpenAlDevice::Output::Memory);
    const VoiceId voice = device.Play(Tone(), {.loop = true});
    const Heard plain = Listen(device, 0.5f);
    EXPECT_GT(plain.left, 0.2f);
    EXPECT_NEAR(plain.right, plain.left, 0.01f);
    EXPECT_NEAR(plain.hertz, 440, 4);

    device.Adjust(voice, {.volume = 0.25f, .pitch = 1.5f, .loop = true});
    const Heard changed = Listen(device, 0.5f);
    EXPECT_NEAR(changed.left / plain.left, 0.25f, 0.02f);
    EXPECT_NEAR(changed.hertz, 660, 4);

    // The settings are passed as a whole: volume and pitch, left out here, return to their
    // defaults, and `loop` has to be repeated.
    device.Adjust(voice, {.pan = 1, .loop = true});
    const Heard panned = Listen(device, 0.5f);
    EXPECT_GT(panned.right, 2 * panned.left);

    device.Stop(voice);
    EXPECT_FALSE(device.IsPlaying(voice));
    EXPECT_LT(Listen(device, 0.1f).right, 0.001f);
}

TEST(OpenAlDevice, ACrowdOfSoundsDoesNotClip) {
    OpenAlDevice device(OpenAlDevice::Output::Memory);
    const auto tone = Tone();
    for (int i = 0; i < 25; ++i) {
        device.Play(tone, {});
    }
    // One tone alone peaks above 0.2, so 25 in step would add up to more than 5. The mix has to
    // stay between about 0.49 and 1.01.
    EXPECT_NEAR(Listen(device, 0.3f).left, 0.75f, 0.26f);
}

TEST(OpenAlDevice, EndedVoicesMakeRoomAndTheirIdsTouchNoOtherSound) {
    OpenAlDevice device(OpenAlDevice::Output::Memory);
    const auto tone = Tone();
    std::vector<VoiceId> voices;
    // Plays until the device has no voice left. The final `None` stays in the list, so the loop
    // below also checks that stopping it does no harm.
    while (voices.empty() || voices.back() != VoiceId::None) {
        // At pitch 8 the one second of sound lasts 0.125 seconds, so all have ended after the 0.2
        // seconds of listening.
        voices.push_back(device.Play(tone, {.pitch = 8}));
    }
    Listen(device, 0.2f);
    EXPECT_FALSE(device.Poll());

    const VoiceId next = device.Play(tone, {});
    for (const VoiceId voice : voices) {
        EXPECT_FALSE(device.IsPlaying(voice));
        // The new sound may use what an ended voice left behind, and an old id must not stop it.
        device.Stop(voice);
    }
    EXPECT_TRUE(device.IsPlaying(next));
}

} // namespace

namespace {

/// Where no sound card answers, the device says so once and takes every sound without playing it.
int PlayWithoutASoundCard() {
    setenv("ALSOFT_DRIVERS", "none", 1);
    Testing::CapturedLog log;
    OpenAlDevice device;
    // Nothing is opened before it is needed, and a sound and an explicit opening try it once between them.
    const bool unopened = !device.Poll() && log.Take(LogType::Warning).empty();
    const VoiceId voice = device.Play(Tone(), {.loop = true});
    device.Open();
    const bool silentAgain = device.Play(Tone(), {}) == VoiceId::None;
    device.Adjust(voice, {.volume = 0.5f});
    device.SetPaused(true);
    device.SetPaused(false);
    const bool silent = voice == VoiceId::None && !device.IsPlaying(voice) && !device.Poll();
    device.Stop(voice);
    // Compares the complete list of warnings, so a second one from the later calls would fail.
    const bool told =
        log.Take(LogType::Warning) == std::vector<std::string>{"There is no sound device, so the game runs silent."};
    return unopened && silent && silentAgain && told ? EXIT_SUCCESS : EXIT_FAILURE;
}

TEST(OpenAlDevice, WithoutASoundCardItIsSilentAndSaysSoOnce) {
    // In a process of its own, because OpenAL chooses its drivers once.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Only the exit status comes back from the other process, so the function folds all its checks
    // into that.
    EXPECT_EXIT(std::exit(PlayWithoutASoundCard()), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

} // namespace
