/*
 * Drives an Animator through a small controller with three states and compares fired events,
 * poses, state names and error messages with values worked out by hand. Each test builds a Puppet
 * with its own frame time, sets floats or triggers, and then steps the world, because a change
 * takes effect only when a frame is played.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Fields.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Support/TestWorld.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::HasSubstr;

// Receives the events of the clips by operation name. It sits on the parent of the animator's
// object, so the calls have to reach beyond that object.
struct StrikeCounter : Behaviour {
    static void Describe(Fields<StrikeCounter>& fields) {
        fields.Operation("Hit", &StrikeCounter::Hit);
        fields.Operation("Step", &StrikeCounter::Step);
    }
    void Hit() { ++hits; }
    void Step() { ++steps; }

    int hits = 0;
    int steps = 0;
};

// Idle takes its cycleOffset from the float that is set here, so entering has to run before the
// offset is read. Leaving sets it back to 0, which a test reads as proof of the exit.
struct StartAtThreeQuarters : StateBehaviour {
    void OnStateEnter(Animator& animator) override { animator.SetFloat("Offset", 0.75f); }
    void OnStateExit(Animator& animator) override { animator.SetFloat("Offset", 0); }
};

REGISTER_TYPE(StrikeCounter, Behaviour);
REGISTER_TYPE(StartAtThreeQuarters, StateBehaviour);

// The Tail track names a bone that the puppet's model does not have, and the expected poses show
// no trace of its 9s.
constexpr std::string_view CONTROLLER = R"({
  "class": "AnimatorController", "floats": ["Speed", "Offset"], "triggers": ["Strike"],
  "overlay": {"class": "AnimationClip", "tracks": [{"bone": "Body", "scale": [[0, 2, 2, 2]]}]},
  "states": [
    {"name": "Idle", "cycleOffset": "Offset", "behaviours": [{"class": "StartAtThreeQuarters"}],
     "clip": {"class": "AnimationClip", "length": 2, "loops": true, "tracks": [
       {"bone": "Tail", "move": [[0, 9, 9, 9]]},
       {"bone": "Body", "linear": true, "move": [[0, 0, 0, 0], [2, 0, 2, 0]]}]},
     "transitions": [{"to": "Strike", "trigger": "Strike"},
                     {"to": "Walk", "parameter": "Speed", "above": 0.5, "fade": 1}]},
    {"name": "Walk",
     "clip": {"class": "AnimationClip", "length": 0.5, "loops": true, "events": [{"time": 0, "operation": "Step"}],
              "tracks": [{"bone": "Body", "move": [[0, 4, 0, 0]]}]},
     "transitions": [{"to": "Idle", "parameter": "Speed", "below": 0.5}]},
    {"name": "Strike",
     "clip": {"class": "AnimationClip", "length": 0.5, "events": [{"time": 0.2, "operation": "Hit"}]},
     "transitions": [{"to": "Strike", "trigger": "Strike", "after": 0.5}, {"to": "Idle", "after": 1}]}
  ]})";

struct Puppet {
    explicit Puppet(float frameTime) {
        world.SetFrameTime(frameTime);
        // The controller must be written before the spawn, whose Animator refers to it by name.
        world.WriteAsset("Moves.json", CONTROLLER);
        SceneObject& root = world.Spawn(R"({"components": {"StrikeCounter": {}}, "children": {"Look": {"components": {
            "Animator": {"controller": "Moves"},
            "MeshRenderer": {"model": {"class": "Model", "shape": "Ball", "bone": "Body"}}}}}})");
        counter = root.GetComponent<StrikeCounter>();
        animator = root.GetComponentInChildren<Animator>();
    }

    BonePose Body() const { return animator->RequireComponent<MeshRenderer>().Pose()[1]; }

    Testing::TestWorld world;
    Ref<StrikeCounter> counter;
    Ref<Animator> animator;
};

TEST(Animator, AnEventFiresOnceForEachPlayAtAnyFrameTime) {
    for (const float frameTime : {1.0f / 144, 0.1f, 0.2f, 3.0f}) {
        Puppet puppet(frameTime);
        puppet.animator->SetTrigger("Strike");
        puppet.world.Step();
        // At 1/144 s a frame, Strike has barely begun here, so this second press has to wait for
        // the transition from Strike to itself and still bring a full second play.
        puppet.animator->SetTrigger("Strike");
        puppet.world.RunFor(9);

        EXPECT_EQ(puppet.counter->hits, 2) << frameTime;
        EXPECT_EQ(puppet.animator->StateName(), "Idle");
    }
}

TEST(Animator, ALoopFiresItsEventInEveryRoundOfALongFrame) {
    Puppet puppet(1.6f);
    puppet.animator->SetFloat("Speed", 1);
    puppet.world.Step(2);
    // Two frames make 3.2 s. A loop of 0.5 s with its event at 0 fires at 0, 0.5 and so on up to
    // 3.0, which is seven times.
    EXPECT_EQ(puppet.counter->steps, 7);
}

TEST(Animator, StartsAtTheOffsetThatABehaviourSetsAndRunsInGameTime) {
    Puppet puppet(0.25f);
    puppet.world.Step();
    // The offset of 0.75 in a clip of 2 s starts it at 1.5, and one frame adds 0.25. The scale
    // comes from the overlay.
    EXPECT_EQ(puppet.Body().move, Vec3(0, 1.75f, 0));
    EXPECT_EQ(puppet.Body().scale, Vec3(2));

    puppet.world.SetTimeScale(2);
    puppet.world.Step();
    // At double speed the frame adds 0.5 s: 1.75 becomes 2.25, which wraps round to 0.25.
    EXPECT_EQ(puppet.Body().move, Vec3(0, 0.25f, 0));
}

TEST(Animator, FollowsAFloatAndFadesFromTheLastPose) {
    Puppet puppet(0.25f);
    puppet.world.Step();

    puppet.animator->SetFloat("Speed", 1);
    puppet.world.Step(2);
    // Two frames are 0.5 s of a fade of 1 s, so the pose is halfway from the last one, (0, 1.75,
    // 0), to Walk's (4, 0, 0).
    EXPECT_EQ(puppet.Body().move, Vec3(2, 0.875f, 0));
    EXPECT_EQ(puppet.animator->GetFloat("Offset"), 0);
    puppet.world.Step(3);
    EXPECT_EQ(puppet.Body().move, Vec3(4, 0, 0));

    puppet.animator->SetFloat("Speed", 0);
    puppet.world.Step();
    EXPECT_EQ(puppet.animator->StateName(), "Idle");
}

TEST(Animator, SaysWhichNameIsWrong) {
    Puppet puppet(1);
    // Speed is declared as a float, and that does not make it a trigger.
    EXPECT_THROW(puppet.animator->SetTrigger("Speed"), KeyNotFoundException);
    // The states are inherited and still name Strike, while the list of triggers is now empty.
    EXPECT_THAT([&] { puppet.world.Load<AnimatorController>(R"({"extends": "Moves", "triggers": []})"); },
                testing::ThrowsMessage<DataException>(HasSubstr("no trigger \"Strike\"")));

    // With its receiver gone, the event at 0.2 s falls within the next frame of 1 s and has to be
    // logged under its operation's name.
    Destroy(puppet.counter);
    puppet.world.Step();
    puppet.animator->SetTrigger("Strike");
    puppet.world.Step();
    EXPECT_THAT(puppet.world.Log().TakeErrors(), testing::ElementsAre(HasSubstr("Hit")));
}

} // namespace
} // namespace Engine
