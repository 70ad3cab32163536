/*
 * Plays tracks through the audio manager against a fake sound device and reads back the voices the
 * device was given. Time moves only when a test runs the world, so fades, cooldowns and delays can
 * be checked at chosen moments. Voices pile up in the device's list with each sound played,
 * whereas the manager reuses its sources. Tests therefore look at voices for what was heard and at
 * the source count for what was freed.
 */
#include "Services/AudioManager/AudioManager.h"
#include "Support/Pointers.h"
#include "Support/Sounds.h"
#include "Support/StartUp.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Game::Audio;

namespace {

constexpr float WITHIN_A_FRAME = 0.04f;

struct AudioManagerTest : testing::Test {
    // The clips are written before the services start and the manager is resolved after, since it
    // comes from the started container.
    AudioManagerTest() {
        for (const char* clip : {"A.wav", "B.wav", "C.wav"}) {
            world.WriteAsset(clip, Testing::SilentWavFile(2));
        }
        Testing::StartServices<AudioManager>(world);
        audio = &world.GetContainer().Resolve<IAudioManager>();
    }

    // The doubled braces are fmt's escapes for the literal braces of the JSON. Each call gives a
    // separate track with its own cooldown.
    AudioTrack& Track(std::string_view group = "Sound", float volume = 1) {
        return world.Load<AudioTrack>(fmt::format(
            R"({{"class": "DefaultAudioTrack", "clip": "A.wav", "group": "{}", "volume": {}}})", group, volume));
    }
    AudioTrack& Randomized(std::string_view clips) {
        return world.Load<AudioTrack>(fmt::format(R"({{"class": "RandomizedAudioTrack", "clips": [{}]}})", clips));
    }
    const Testing::FakeSoundDevice::Voice& Voice(std::size_t index) { return world.Host().sound.voices.at(index); }
    static std::size_t SourceCount() { return Testing::GetObject("Audio Sources").GetTransform().Children().size(); }

    Testing::TestWorld world;
    IAudioManager* audio;
};

TEST_F(AudioManagerTest, AOneShotFadesAtBothEndsAndFreesItsSource) {
    // The clip lasts 2 s and fades for 0.5 s at each end. After 0.25 s half of the fade is done,
    // so the volume is 0.4 of 0.8; it is 0.4 again at 1.75 s.
    const auto handle = audio->PlayOnce(Track("Sound", 0.8f), 0.5f, Ease::Unset);
    EXPECT_EQ(Voice(0).settings.volume, 0);
    for (const float volume : {0.4f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.4f}) {
        world.RunFor(0.25f);
        EXPECT_NEAR(Voice(0).settings.volume, volume, 2 * WITHIN_A_FRAME);
    }
    // Passes the end of the clip with a margin: 1.75 + 0.25 + 0.08 = 2.08 s.
    world.RunFor(0.25f + 2 * WITHIN_A_FRAME);
    // An equal handle shows that the finished one-shot gave its source back.
    EXPECT_EQ(audio->PlayLoop(Track()), handle);
    EXPECT_EQ(SourceCount(), 1);
}

TEST_F(AudioManagerTest, AReusedSourceKeepsNothingOfItsLastSound) {
    // Leaves a source behind with a raised pitch and an unfinished fade, both of which the next
    // sound must not inherit.
    audio->Stop(audio->PlayOnce(Track(), 1, Ease::Linear, NO_COOLDOWN, 1.5f));
    EXPECT_EQ(Voice(0).settings.pitch, 1.5f);
    EXPECT_FALSE(Voice(0).playing);

    AudioTrack& music = Track("Music", 0.5f);
    EXPECT_EQ(audio->PlayLoop(music)->Track().Get(), &music);
    // Longer than the 2 s clip, so a voice still playing afterwards must be looping.
    world.RunFor(5);
    EXPECT_TRUE(Voice(1).playing);
    // Settings not named here keep their defaults, so a leftover pitch would make the comparison
    // fail.
    EXPECT_EQ(Voice(1).settings, (VoiceSettings{.volume = 0.5f, .loop = true}));
    EXPECT_EQ(SourceCount(), 1);
}

TEST_F(AudioManagerTest, ALateFadeNeverEndsTheSoundThatReusedItsHandle) {
    // The second stop comes while the first fade runs: once with a longer fade, once with a
    // shorter one and once with none.
    for (const auto& [firstFade, secondFade] : {std::pair{0.2f, 1.0f}, {1.0f, 0.2f}, {1.0f, NO_FADE}}) {
        const auto handle = audio->PlayLoop(Track());
        audio->Stop(handle, firstFade);
        audio->Stop(handle, secondFade);
        ASSERT_TRUE(world.RunUntil([&] { return world.Host().sound.PlayingCount() == 0; }, 1.1f));
        // The sound is over by now, so this stop must do nothing, not even free the source again.
        audio->Stop(handle);

        // Two loops are started because a source freed twice could be handed out twice, which
        // would give both the same handle.
        const auto next = audio->PlayLoop(Track());
        const auto beside = audio->PlayLoop(Track());
        EXPECT_NE(next, beside);
        // Outlasts the longest fade of 1 s, so a fade left over from the old sound would have
        // silenced one of the loops.
        world.RunFor(2);
        EXPECT_EQ(world.Host().sound.PlayingCount(), 2);
        audio->Stop(next);
        audio->Stop(beside);
    }
    EXPECT_EQ(SourceCount(), 2);
}

TEST_F(AudioManagerTest, TheCooldownCountsGameTimeFromTheTracksLastOneShot) {
    AudioTrack& track = Track();
    const auto plays = [&](float cooldown) { return bool(audio->PlayOnce(track, NO_FADE, Ease::Linear, cooldown)); };
    // A loop does not start the cooldown, as the one-shot right after it is let through.
    audio->PlayLoop(track);
    EXPECT_TRUE(plays(1));
    EXPECT_TRUE(plays(-1));
    // Another track is not held back by the cooldown of the first.
    EXPECT_TRUE(audio->PlayOnce(Track(), NO_FADE, Ease::Linear, 1));

    world.SetTimeScale(0.5f);
    // At half speed 1.9 s are 0.95 s of game time, short of the cooldown of 1; the 0.2 s below
    // bring it to 1.05.
    world.RunFor(1.9f);
    EXPECT_FALSE(plays(1));
    world.RunFor(0.2f);
    EXPECT_TRUE(plays(1));
}

TEST_F(AudioManagerTest, AGroupsVolumeReachesItsPlayingAndLaterSounds) {
    for (const char* group : {"Music", "Sound", "None"}) {
        audio->PlayLoop(Track(group, 0.5f));
    }
    // Group volumes are held between 0 and 1: with 2 the music stays at its own 0.5, and with -1
    // the sounds fall to 0. The group "None" is untouched.
    audio->SetGroupVolume(AudioTrackGroup::Music, 2);
    audio->SetGroupVolume(AudioTrackGroup::Sound, -1);
    audio->PlayOnce(Track("Sound"));
    world.Step();
    for (const auto& [voice, volume] : {std::pair{0, 0.5f}, {1, 0.0f}, {2, 0.5f}, {3, 0.0f}}) {
        EXPECT_EQ(Voice(voice).settings.volume, volume) << voice;
    }
}

TEST_F(AudioManagerTest, ADelayedPlayWaitsInGameTimeUnlessCancelled) {
    CancellationTokenSource cancellation;
    const auto once = audio->PlayOnceDelayed(Track(), 1);
    const auto loop = audio->PlayLoopDelayed(Track(), 1, NO_FADE, Ease::Linear, cancellation.Token());
    world.SetTimeScale(0.5f);
    world.RunFor(1.9f);
    EXPECT_FALSE(once.IsCompleted());
    // Cancelled at 0.95 s of game time, just before the play is due, so the loop never gets a
    // voice and the device holds only the one-shot's.
    cancellation.Cancel();
    world.RunFor(0.2f);
    EXPECT_TRUE(once.GetResult());
    EXPECT_EQ(loop.Status(), TaskStatus::Canceled);
    EXPECT_EQ(world.Host().sound.voices.size(), 1);
}

TEST_F(AudioManagerTest, ARandomizedTrackRepeatsAClipOnlyIfItHasNoOther) {
    struct Case {
        std::string clips;
        std::size_t distinct;
    };
    // Clips count as distinct by name: with A, A and B the two names must alternate, and a repeat
    // is allowed only where a single name exists.
    for (const auto& [clips, distinct] : {Case{R"("A.wav", "B.wav", "C.wav")", 3},
                                          {R"("A.wav", "A.wav", "B.wav")", 2},
                                          {R"("A.wav", "A.wav")", 1},
                                          {R"("A.wav")", 1}}) {
        AudioTrack& track = Randomized(clips);
        std::set<std::string> heard;
        std::string previous;
        for (int i = 0; i < 50; ++i) {
            const std::string clip = track.Clip()->Name();
            EXPECT_TRUE(distinct == 1 || clip != previous) << clips;
            heard.insert(previous = clip);
        }
        EXPECT_EQ(heard.size(), distinct) << clips;
    }
}

TEST_F(AudioManagerTest, ATrackWithoutAClipIsRefusedAsItIsReadOrElseBeforeASourceIsTaken) {
    using testing::HasSubstr;
    EXPECT_THAT([&] { Randomized(""); },
                testing::ThrowsMessage<DataException>(HasSubstr("clips: expected at least one element")));
    EXPECT_THAT([&] { world.Load<AudioTrack>(R"({"class": "DefaultAudioTrack"})"); },
                testing::ThrowsMessage<DataException>(HasSubstr("clip: expected a reference")));
    // Made in code, where no document is read.
    EXPECT_FALSE(audio->PlayOnce(&Resources::Current().Create<RandomizedAudioTrack>()));
    EXPECT_FALSE(audio->PlayLoop(&Resources::Current().Create<DefaultAudioTrack>()));
    // A track without a clip makes a play return an empty handle and log one error each, and no
    // source is created for it.
    EXPECT_EQ(world.Log().TakeErrors().size(), 2);
    EXPECT_EQ(SourceCount(), 0);
}

} // namespace
