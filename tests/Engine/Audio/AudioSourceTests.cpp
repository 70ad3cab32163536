/*
 * Drives audio sources in a test world whose sound device is a fake, and reads the results from
 * the voices that device holds. The fixture writes a clip first, then the tests that need a source
 * spawn one from JSON. Settings pass from the source to its voice, and running the world moves
 * playback, fades and device changes along.
 */
#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Scene/SceneObject.h"
#include "Support/Sounds.h"
#include "Support/TestWorld.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

struct AudioSourceTest : testing::Test {
    AudioSourceTest() { world.WriteAsset("Beep.wav", Testing::SilentWavFile(2)); }

    AudioSource& Spawn() {
        return world
            .Spawn(R"({"components": {"AudioSource": {"clip": "Beep.wav", "minDistance": 2, "maxDistance": 10,
                                                      "rolloffCurve": [1, 0.2, 0.6]}}})")
            .RequireComponent<AudioSource>();
    }

    Testing::TestWorld world;
    // Bound to a part of world, so it must stay declared after it: members are initialised in the
    // order of their declaration.
    Testing::FakeSoundDevice& device = world.Host().sound;
};

TEST_F(AudioSourceTest, PlaysOneVoiceThatFollowsItsSettingsAndEndsWithIt) {
    AudioSource& source = Spawn();
    EXPECT_FLOAT_EQ(source.Clip()->Length(), 2);
    source.Play();
    source.Play();
    EXPECT_EQ(device.PlayingCount(), 1);

    // Volume is held to at most 1, so 7 arrives as 1. Pitch 2 passes unchanged and plays the 2 s
    // clip in 1 s, so 1.1 s is past its end.
    source.SetVolume(7);
    source.SetPitch(2);
    EXPECT_EQ(device.voices.back().settings, (VoiceSettings{.volume = 1, .pitch = 2}));
    world.RunFor(1.1f);
    EXPECT_FALSE(source.IsPlaying());

    source.SetLoop(true);
    source.Play();
    world.RunFor(5);
    EXPECT_TRUE(source.IsPlaying());
    Destroy(source.GetSceneObject());
    world.Step();
    EXPECT_EQ(device.PlayingCount(), 0);
}

TEST_F(AudioSourceTest, APositionalSoundFadesWithItsDistanceFromTheListener) {
    world.Add<AudioListener>()->GetTransform().SetPosition({0, 3, 0});
    AudioSource& source = Spawn();
    source.SetLoop(true);
    source.SetVolume(0.5f);
    source.Play();

    using enum RolloffMode;
    struct Case {
        RolloffMode mode;
        float blend, x, volume, pan;
    };
    // Distance is |x|, as listener and source share a height. Linear at 4 gives (10 - 4) / (10 -
    // 2) = 0.75. Logarithmic at 8 gives 2 / 8 = 0.25 and stops falling at 10, with 2 / 10. The
    // curve spans 2 to 10, so 8 lies at 0.75 of it, halfway between 0.2 and 0.6: 0.4. Blend 0.5
    // mixes the faded 0 with the full 1.
    for (const auto& [mode, blend, x, volume, pan] : {Case{Linear, 0, 50, 1, 0},
                                                      {Linear, 1, 1, 1, 1},
                                                      {Linear, 1, -4, 0.75f, -1},
                                                      {Linear, 0.5f, 50, 0.5f, 0.5f},
                                                      {Logarithmic, 1, 8, 0.25f, 1},
                                                      {Logarithmic, 1, 50, 0.2f, 1},
                                                      {Custom, 1, 8, 0.4f, 1},
                                                      {Custom, 1, 50, 0.6f, 1}}) {
        source.SetRolloffMode(mode);
        source.SetSpatialBlend(blend);
        source.GetTransform().SetPosition({x, 3, 0});
        world.Step();
        EXPECT_FLOAT_EQ(device.voices.back().settings.volume, volume / 2) << int(mode) << " at " << x;
        EXPECT_FLOAT_EQ(device.voices.back().settings.pan, pan) << int(mode) << " at " << x;
    }
}

TEST_F(AudioSourceTest, AChangeOfOutputIsAnnouncedOnce) {
    std::vector<bool> announcements;
    // The connection is kept in a variable because dropping it would remove the listener.
    const auto listening = world.App().AudioConfigurationChanged.Add(
        [&](bool deviceWasChanged) { announcements.push_back(deviceWasChanged); });
    world.Step();
    device.ChangeOutput();
    world.Step(3);
    EXPECT_THAT(announcements, testing::ElementsAre(true));
}

TEST_F(AudioSourceTest, ABrokenClipIsNamed) {
    world.WriteAsset("Noise.wav", "not a sound");
    EXPECT_THAT([] { Resources::Current().Load<AudioClip>("Noise.wav"); },
                testing::ThrowsMessage<DataException>(testing::HasSubstr("Noise.wav")));
}

} // namespace
