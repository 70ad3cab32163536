/*
 * Pins down the order of scene callbacks, deferred destruction, transform parenting, scene loading
 * and shutdown. Diarist logs each callback it gets, and Diary takes those lines out of the world's
 * log as one string, so each call shows only what happened since the one before. Changes such as
 * Destroy or an allowed activation take effect in world.Step(), which is why the tests check both
 * before and after it.
 */
#include "Engine/Core/Fields.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Scene/World.h"
#include "Support/TestWorld.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::TestWorld;

/// Writes its callbacks to the log, and lets a test act inside one.
class Diarist final : public Behaviour {
public:
    // Lets a scene's JSON set the reference by name, as "@b" does below.
    static void Describe(Fields<Diarist>& fields) { fields.Add("other", &Diarist::other); }

    Ref<Diarist> other;
    std::function<void()> onDestroy = [] {};
    std::function<void()> onUpdate = [] {};

private:
    void Note(std::string_view what) const { Log::Info("{} {}", GetSceneObject().Name(), what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDiscard() override { Note("discard"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }
    void LateUpdate() override { Note("late"); }
    void Update() override {
        // Noted before the hook runs, so the entry is there even if the hook throws.
        Note("update");
        onUpdate();
    }
    void OnDestroy() override {
        Note("destroy");
        onDestroy();
    }
};

REGISTER_TYPE(Diarist, Behaviour);

std::string Diary(TestWorld& world) {
    std::string text;
    // Taking the lines also removes them, so a call whose result is ignored serves to clear the
    // log.
    for (const std::string& line : world.Log().Take(LogType::Log)) {
        text += (text.empty() ? "" : ", ") + line;
    }
    return text;
}

Diarist& AddDiarist(std::string name, Component* parent = nullptr) {
    return SceneObject::Create(std::move(name), parent ? &parent->GetTransform() : nullptr).AddComponent<Diarist>();
}

TEST(Scene, CallbacksRunParentFirstAndTemplatesGetNone) {
    TestWorld world;
    auto& original = world.Load<SceneObject>(R"({"children": {"a": {"components": {"Diarist": {}}, "children": {
        "b": {"components": {"Diarist": {}}},
        "off": {"components": {"Diarist": {"enabled": false}}},
        "hidden": {"active": false, "components": {"Diarist": {}}}}}}})");
    world.Step();
    // The loaded object is only a template: neither loading nor a step may call into it.
    EXPECT_EQ(Diary(world), "");

    const Ref<SceneObject> clone = Instantiate(original);
    // All creates come before the first enable. A disabled component is still created, but one on
    // an inactive object isn't.
    EXPECT_EQ(Diary(world), "a create, b create, off create, a enable, b enable");
    world.Step();
    EXPECT_EQ(Diary(world), "a start, b start, a update, b update, a late, b late");

    clone->SetActive(false);
    world.Step();
    clone->SetActive(true);
    // The step while inactive adds nothing, and activating again doesn't repeat start.
    EXPECT_EQ(Diary(world), "a disable, b disable, a enable, b enable");

    Destroy(clone);
    // Destroy only marks the object; the reference holds until the step, in which the clone still
    // gets its last update.
    EXPECT_TRUE(clone);
    world.Step();
    EXPECT_FALSE(clone);
    // Something never created gets discard in place of destroy, as "hidden" does. "off" was
    // created but never enabled, so it gets destroy without disable.
    EXPECT_EQ(Diary(world), "a update, b update, a late, b late, a disable, b disable, "
                            "a destroy, b destroy, off destroy, hidden discard");
}

TEST(Scene, WhatAnUpdateCreatesStartsInThatFrameAndItsFailureStopsNobody) {
    TestWorld world;
    Diarist& first = AddDiarist("a");
    AddDiarist("b");
    world.Step();
    first.onUpdate = [] {
        AddDiarist("new");
        throw TimeoutException("boom");
    };
    // Drops the entries of the set-up.
    Diary(world);
    world.Step();

    // "new" starts after the updates and before the late updates, so in this frame it gets a late
    // update but no update. The exception is logged and "b" still runs.
    EXPECT_EQ(Diary(world), "a update, new create, new enable, b update, new start, a late, b late, new late");
    EXPECT_THAT(world.Log().TakeExceptions(), ElementsAre("Engine::TimeoutException: boom"));
}

TEST(Scene, DestructionCallbacksMayReachDestroyAndCreateOthers) {
    TestWorld world;
    // The comma operator asks for the active scene first, so whatever that call creates is part of
    // the baseline and doesn't look like a leak.
    const std::size_t objectsBefore = (World::Current().ActiveScene(), Object::LiveCount());
    const Ref<Diarist> parent = AddDiarist("parent");
    const Ref<Diarist> child = AddDiarist("child", parent.Get());
    const Ref<Diarist> bystander = AddDiarist("bystander");
    Ref<Diarist> latecomer;
    child->onDestroy = [&] {
        // Created under a parent that is already being destroyed, so it has to go in the same
        // step.
        latecomer = AddDiarist("latecomer", parent.Get());
        Destroy(bystander->GetSceneObject());
    };
    // The parent must still be reachable from the callbacks of others that go in the same step.
    bystander->onDestroy = [&] { EXPECT_EQ(parent->GetSceneObject().Name(), "parent"); };

    Destroy(child);
    Destroy(parent->GetSceneObject());
    // The second request must change nothing: the four destroy entries below are one for each
    // Diarist.
    Destroy(parent->GetSceneObject());
    world.Step();

    EXPECT_FALSE(parent || child || bystander || latecomer);
    EXPECT_EQ(world.Log().Count(" destroy"), 4);
    EXPECT_EQ(Object::LiveCount(), objectsBefore);
}

TEST(Scene, DestroyingAComponentLeavesItsObject) {
    TestWorld world;
    const Ref<Diarist> diarist = AddDiarist("a");
    SceneObject& object = diarist->GetSceneObject();
    Destroy(diarist);
    world.Step();

    EXPECT_FALSE(diarist);
    EXPECT_EQ(object.GetComponent<Diarist>(), nullptr);
    EXPECT_THROW(object.RequireComponent<Diarist>(), MissingReferenceException);
    // An object can't lose its transform, and a loaded template can't be destroyed.
    EXPECT_THROW(Destroy(object.GetTransform()), ArgumentException);
    EXPECT_THROW(Destroy(world.Load<SceneObject>("{}")), ArgumentException);
}

TEST(Transform, FollowsItsParentAndKeepsItsWorldPoseWhenMoved) {
    TestWorld world;
    Transform& parent = world
                            .Spawn(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2,
                                        "children": {"Child": {"position": [0, 0, 1]}}})")
                            .GetTransform();
    Transform& child = *parent.Find("Child");
    // The child's offset of 1 along z is doubled by the scale and turned onto x by the 90 degrees,
    // so it lands at 1 + 2 = 3.
    EXPECT_LT(glm::distance(child.Position(), Vec3(3, 0, 0)), 1e-5f);

    const std::uint32_t revision = child.Revision();
    parent.SetPosition({1, 5, 0});
    // Moving a parent must change the child's revision too, although the child's local values stay
    // the same.
    EXPECT_NE(child.Revision(), revision);
    // A transform under its own child would form a cycle.
    EXPECT_THROW(parent.SetParent(&child), ArgumentException);

    child.SetParent(nullptr);
    // Without a parent the local values are the world values, so these show that the pose was
    // kept.
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(3, 5, 0)), 1e-5f);
    EXPECT_LT(glm::distance(child.Forward(), RIGHT), 1e-5f);
    EXPECT_EQ(child.LocalScale(), Vec3(2));
}

TEST(SceneLoader, HoldsALoadUntilActivatedThenReplacesAllButLastingObjects) {
    TestWorld world;
    world.WriteAsset("Scenes/Field.json", R"({"children": {
        "a": {"components": {"Diarist": {"other": "@b"}}}, "b": {"components": {"Diarist": {}}}}})");
    world.WriteAsset("Scenes/Extra.json", R"({"children": {"c": {}}})");
    const Ref<SceneObject> passing = SceneObject::Create();
    // Nested under an object that will be destroyed, so being kept must also save it from its
    // parent's end.
    const Ref<SceneObject> lasting = SceneObject::Create("", &passing->GetTransform());
    lasting->KeepAcrossScenes();

    const auto field = SceneLoader::Current().LoadAsync("Field");
    const auto extra = SceneLoader::Current().LoadAsync("Extra", LoadSceneMode::Additive);
    field->SetAllowActivation(false);
    // Frames aren't paced while there is loading to do; pacing returns once the loads can only
    // wait.
    EXPECT_FALSE(world.App().PacesFrames());
    world.Step(5);
    // A held load stops at 0.9. The extra one stops there as well, since loads activate in the
    // order they were requested.
    EXPECT_EQ(field->Progress(), 0.9f);
    EXPECT_EQ(extra->Progress(), 0.9f);
    EXPECT_TRUE(passing);
    EXPECT_EQ(Diary(world), "");
    // The extra one may activate, but only after the field, so nothing is left to do until then.
    EXPECT_TRUE(world.App().PacesFrames());

    // Completion is announced only after the new objects have started, hence two start entries.
    const auto listening = field->Completed.Add([&] { EXPECT_EQ(world.Log().Count(" start"), 2); });
    field->SetAllowActivation(true);
    EXPECT_FALSE(world.App().PacesFrames());
    world.Step();
    EXPECT_TRUE(field->IsDone() && extra->IsDone());
    EXPECT_TRUE(world.App().PacesFrames());
    EXPECT_FALSE(passing);
    EXPECT_TRUE(lasting);
    // Field replaces what was there before it, but Extra activates afterwards and stays.
    EXPECT_EQ(World::Current().FindScene("Extra")->Roots().size(), 1);

    const Scene& scene = World::Current().ActiveScene();
    EXPECT_EQ(scene.Name(), "Field");
    ASSERT_EQ(scene.Roots().size(), 2);
    EXPECT_EQ(&scene.Roots()[0]->GetComponent<Diarist>()->other->GetSceneObject(), scene.Roots()[1]);
}

TEST(SceneLoader, AFailedLoadThrowsAtWhoeverWaitsAndUnloadsNothing) {
    TestWorld world;
    const Ref<SceneObject> present = SceneObject::Create();
    const auto load = SceneLoader::Current().LoadAsync("Nowhere");
    world.Step();

    // The failure is kept in the operation and thrown when it is asked whether it is done; the
    // step itself doesn't throw.
    EXPECT_THAT([&] { load->IsDone(); }, testing::ThrowsMessage<DataException>(HasSubstr("Scenes/Nowhere")));
    EXPECT_TRUE(present);
}

TEST(Application, ShutsDownInOrderAndLeavesNothing) {
    // Counted before the world exists, so everything the world makes must be gone after Quit.
    const std::size_t objectsBefore = Object::LiveCount();
    TestWorld world;
    AddDiarist("a").onDestroy = [] { AddDiarist("late"); };
    world.App().SetPaused(true);
    // Pausing twice gives only one pause entry.
    world.App().SetPaused(true);
    world.App().SetPaused(false);
    EXPECT_EQ(Diary(world), "a create, a enable, a pause, a resume");

    world.Quit();
    // What a destroy callback creates during shutdown is still enabled, disabled and destroyed in
    // turn.
    EXPECT_EQ(Diary(world),
              "a blur, a pause, a quit, a disable, a destroy, late create, late enable, late disable, late destroy");
    EXPECT_EQ(Object::LiveCount(), objectsBefore);
}

} // namespace
} // namespace Engine
