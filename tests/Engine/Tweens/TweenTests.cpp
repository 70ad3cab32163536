/*
 * Steps tweens in frames of fixed length and compares the target's height, scale and callbacks
 * with values worked out by hand. The fixture creates one target, Raise makes a linear tween of
 * its height, and Heights advances the world and samples the result. Tweens move only inside
 * world.Step(), apart from CompleteAndKill, which jumps to the end at once.
 */
#include "Engine/Tweens/Tweens.h"
#include "Support/TestWorld.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

class TweenTest : public testing::Test {
protected:
    // An eighth of a second is exact in binary, so heights can be compared for equality.
    TweenTest() { world.SetFrameTime(0.125f); }

    Tween Raise(float y, float duration) { return Tweens::LocalMoveY(*target, y, duration).SetEase(Ease::Linear); }

    /// The target's height after each of the next frames.
    std::vector<float> Heights(int frames) {
        std::vector<float> heights;
        while (frames-- > 0) {
            world.Step();
            heights.push_back(target->LocalPosition().y);
        }
        return heights;
    }

    // Members are built in order of declaration, so the world must stand before the target, which
    // is created in it.
    Testing::TestWorld world;
    Ref<Transform> target = SceneObject::Create().GetTransform();
};

using testing::ElementsAre;

TEST_F(TweenTest, EasesOutByDefaultAndFollowsItsClock) {
    Tweens::LocalMove(*target, {0, 16, 0}, 0.5f).SetDelay(0.125f);
    // The first frame is spent on the delay. Then the default ease gives 16 * (1 - (1 - t)²): 7,
    // 12, 15 and 16 for t in quarters.
    EXPECT_THAT(Heights(6), ElementsAre(0, 7, 12, 15, 16, 16));

    world.SetTimeScale(0);
    Tweens::Scale(*target, Vec3(0), 0.25f);
    Raise(2, 0.25f).SetRelative().SetClock(Clock::Unscaled);
    EXPECT_THAT(Heights(3), ElementsAre(17, 18, 18));
    // At time scale 0 the scale tween stands still, while the unscaled one rises from 16 to 18.
    EXPECT_EQ(target->LocalScale(), Vec3(1));
}

TEST_F(TweenTest, LoopsBackAndForthOrFromTheStart) {
    int updates = 0;
    const Tween yoyo = Raise(2, 0.25f).SetLoops(Tween::FOREVER, LoopType::Yoyo).OnUpdate([&] { ++updates; });
    EXPECT_THAT(Heights(8), ElementsAre(1, 2, 1, 0, 1, 2, 1, 0));
    EXPECT_EQ(updates, 8);
    yoyo.CompleteAndKill();

    int laps = 0;
    Tweens::Sequence()
        .Append(Raise(2, 0.25f).SetRelative())
        .AppendInterval(0.125f)
        .AppendCallback([&] { ++laps; })
        .SetLoops(2);
    // A lap is three frames: two rising and one of interval. At the end of the first lap the
    // height is already back at the start of the next, hence 0, but the last lap keeps its end
    // value.
    EXPECT_THAT(Heights(7), ElementsAre(1, 2, 0, 1, 2, 2, 2));
    EXPECT_EQ(laps, 2);
}

TEST_F(TweenTest, ASequenceKeepsItsOrderThroughOneLongFrame) {
    std::vector<float> seen;
    const auto look = [&] { seen.push_back(target->LocalPosition().y); };
    Tweens::Sequence()
        .Append(Raise(4, 0.1f))
        .Join(Tweens::Scale(*target, Vec3(3), 0.3f).OnComplete(look))
        .Append(Raise(1, 0.7f).SetRelative())
        .AppendCallback(look)
        .OnComplete([&] { seen.push_back(-1); });
    world.SetFrameTime(5);
    world.Step(2);

    // The joined scale ends at 0.3 and the next raise begins there, so its callback must see 4 and
    // not yet 5, although one frame covers the whole second.
    EXPECT_THAT(seen, ElementsAre(4, 5, -1));
    EXPECT_EQ(target->LocalScale(), Vec3(3));
}

TEST_F(TweenTest, RewindsFromItsOwnCallbackAndPlaysAgain) {
    const TweenSequence sequence = Tweens::Sequence().Append(Raise(4, 0.125f)).Join(Raise(2, 0.25f).SetDelay(0.125f));
    // Without this the sequence would be gone after completing, and neither Rewind nor Restart
    // could act on it.
    sequence.SetAutoKill(false).OnComplete([sequence] { sequence.Rewind(); });
    const Task<> completion = sequence.Completion();
    // The second raise takes its start value when its delay is over, so it goes from 4 to 2 and
    // shows 3 halfway. In the third frame it ends and the callback rewinds it to 0, where it
    // rests.
    EXPECT_THAT(Heights(4), ElementsAre(4, 3, 0, 0));
    EXPECT_TRUE(completion.IsCompleted());

    sequence.Restart();
    EXPECT_THAT(Heights(4), ElementsAre(4, 3, 0, 0));
}

TEST_F(TweenTest, KillingReleasesWaitersAndOnlyCompletingRunsCallbacks) {
    int completed = 0;
    const Task<> killed = Raise(8, 1).OnComplete([&] { ++completed; }).Completion();
    world.Step();
    Tweens::Of(*target).at(0).Kill();
    // A killed tween counts as success for its waiters, but the height stays at 1 and OnComplete
    // isn't called.
    EXPECT_EQ(killed.Status(), TaskStatus::Succeeded);
    EXPECT_THAT(Heights(1), ElementsAre(1));
    EXPECT_EQ(completed, 0);

    const Tween tween = Raise(8, 1).OnComplete([&] { ++completed; });
    tween.CompleteAndKill();
    // The handle is dead by now, so the second call does nothing and the count stays at 1.
    tween.CompleteAndKill();
    EXPECT_EQ(target->LocalPosition().y, 8);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, DiesWithItsTargetOrItsLink) {
    const auto never = [] { ADD_FAILURE(); };
    // Three ties to the object: a direct target, a target inside a sequence whose raise hasn't
    // begun, and a link on a tween that has no target.
    const std::vector<Tween> tweens{Raise(1, 1).OnComplete(never),
                                    Tweens::Sequence().AppendInterval(0.5f).Append(Raise(1, 1)).AppendCallback(never),
                                    Tweens::DelayedCall(1, never).SetLink(target->GetSceneObject())};
    const Task<> completion = tweens[1].Completion();
    Destroy(target->GetSceneObject());
    world.Step();
    for (const Tween& tween : tweens) {
        EXPECT_FALSE(tween.IsActive());
        // Calls on a dead tween must do nothing.
        tween.Rewind();
    }
    // Outlasts the longest of them, 1.5 seconds, so a callback that survived would be caught.
    world.RunFor(2);
    EXPECT_EQ(completion.Status(), TaskStatus::Succeeded);
}

TEST_F(TweenTest, ShakesStayWithinTheirStrengthAndEndWhereTheyBegan) {
    world.SetFrameTime(0.01f);
    target->SetLocalPosition({5, 5, 0});
    Tweens::ShakePosition(*target, 0.5f, {.strength = 2, .vibrato = 15});
    Tweens::ShakeScale(*target, 0.1f, {.strength = 0.35f, .vibrato = 1});
    float widestMove = 0, widestScale = 0;
    for (int frame = 0; frame < 60; ++frame) {
        world.Step();
        widestMove = std::max(widestMove, glm::distance(target->LocalPosition(), Vec3(5, 5, 0)));
        widestScale = std::max(widestScale, glm::distance(target->LocalScale(), Vec3(1)));
    }
    // Accepts 1.4 to 2: the shake must come near its strength of 2 but not exceed it.
    EXPECT_NEAR(widestMove, 1.7f, 0.301f);
    EXPECT_NEAR(widestScale, 0.3f, 0.051f);
    // Exact equality: no offset may remain once the shakes are over, after 0.5 of the 0.6 seconds.
    EXPECT_EQ(target->LocalPosition(), Vec3(5, 5, 0));
    EXPECT_EQ(target->LocalScale(), Vec3(1));
}

} // namespace
} // namespace Engine
