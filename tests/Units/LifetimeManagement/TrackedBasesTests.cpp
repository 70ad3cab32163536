/*
 * Tests the base classes whose objects report to the registry: components, assets with their
 * referencer, and the wait for initialization. Hooks and registry callbacks write into the same
 * Journal, so the expectations show how the two interleave. Components run their hook before the
 * report, whereas assets report first.
 */
#include "Engine/Core/Fields.h"
#include "Engine/Tasks/Routine.h"
#include "Units/LifetimeManagement/LifetimeAsset.h"
#include "Units/LifetimeManagement/Probes.h"
#include "Units/LifetimeManagement/WaitOfInitializing.h"

using namespace Testing;

namespace {

struct Lamp final : LifetimeBehaviour {
    void Construct() override { Journal::Write("construct"); }
    void Initialize() override { Journal::Write("initialize"); }
    void Destroy() override { Journal::Write("destroy"); }
    void Dispose() override {
        Journal::Write("dispose");
        // Throws only after writing, so the journal shows that the hook ran even when it fails.
        if (isBroken) {
            throw InvalidOperationException();
        }
    }

    bool isBroken = false;
};

struct Ledger final : LifetimeAsset {
    void OnInitialize() override { Journal::Write("initialize"); }
    void OnDisposed() override { Journal::Write("dispose"); }
};

REGISTER_TYPE(Lamp, LifetimeBehaviour);
REGISTER_TYPE(Ledger, LifetimeAsset);

struct TrackedBasesTest : UnitWorld {
    template <class T>
    void FollowReports() {
        // Adds the flag to each line, which shows whether it changes before or after the report.
        const auto note = [](const char* step) {
            return [step](T& object) { Journal::Write(fmt::format("{} {}", step, object.IsLifetimeInitialized())); };
        };
        Lifetime::AddConstructedCallback<T>(note("constructed"));
        Lifetime::AddCallbacks<T>(note("initialized"), note("disposed"), false);
    }

    // Destroys the whole scene object, not just the component, and runs one frame so that the
    // destruction takes effect.
    void DestroyNow(const Component& component) {
        Engine::Destroy(component.GetSceneObject());
        world.Step();
    }
};

TEST_F(TrackedBasesTest, AComponentTakesEachStepOnceHoweverOftenItIsAsked) {
    FollowReports<Lamp>();
    const auto lamp = world.Add<Lamp>();
    // Adding the lamp has constructed it already, so this call adds nothing. The same holds for
    // the frame after Start and for the second Release.
    lamp->ForceConstruct();
    lamp->Start();
    world.Step();
    lamp->Release();
    lamp->Release();
    DestroyNow(*lamp);
    // The flag is already true when initialization is reported and already false when disposal is.
    EXPECT_THAT(Journal::Take(), ElementsAre("construct", "constructed false", "initialize", "initialized true",
                                             "dispose", "disposed false", "destroy"));
}

TEST_F(TrackedBasesTest, AComponentLeavesTheListsThoughItWasNeverActiveOrItsHookFails) {
    SceneObject& pooled = world.Spawn(R"({"active": false, "components": {"Lamp": {}}})");
    auto& lamp = pooled.RequireComponent<Lamp>();
    // Nothing has been constructed yet, so this release has no effect and construction is still
    // possible afterwards.
    lamp.Release();
    lamp.ForceConstruct();
    lamp.isBroken = true;
    DestroyNow(lamp);
    EXPECT_THAT(Journal::Take(), ElementsAre("construct", "dispose", "destroy"));
    EXPECT_EQ(Lifetime::GetList<Lamp>()->Count(), 0);
    // The error from the hook ends up in the log. It stops neither the destroy hook nor the
    // removal from the list.
    EXPECT_EQ(world.Log().TakeExceptions().size(), 1u);
}

TEST_F(TrackedBasesTest, TheReferencerStartsAndEndsItsAssetsWhichReportBeforeTheirFlag) {
    world.WriteAsset("Accounts.json", R"({"class": "Ledger"})");
    // The same asset is named twice. The log shows both entries, but the asset goes through its
    // steps once.
    world.WriteAsset("Singletons/LifetimeAssetsReferencer.json",
                     R"({"components": {"LifetimeAssetsReferencer": {"lifetimeAssets": ["Accounts", "Accounts"]}}})");
    FollowReports<Ledger>();
    const LifetimeAssetsReferencer& referencer = LifetimeAssetsReferencer::Instance();
    EXPECT_EQ(&LifetimeAssetsReferencer::Instance(), &referencer);
    EXPECT_EQ(world.Log().Count("Loading LifetimeAsset references...\nAccounts\nAccounts"), 1);
    // The report comes before the flag is set and before the hook. Disposal below follows the same
    // pattern, with the flag still true.
    EXPECT_THAT(Journal::Take(), ElementsAre("constructed false", "initialized false", "initialize"));

    DestroyNow(referencer);
    EXPECT_THAT(Journal::Take(), ElementsAre("disposed true", "dispose"));
}

// Taken by value on purpose: the coroutine keeps its own copy, while a reference to the caller's
// temporary list would dangle after the first suspension.
Routine WaitFor(std::vector<Ref<ILifetime>> objects) {
    co_yield WaitOfInitializing(objects);
}

TEST_F(TrackedBasesTest, ARoutineWaitsUntilAllAreInitialized) {
    const auto cat = world.Add<Cat>();
    const auto fish = world.Add<Fish>();
    // A disabled fish is not started by the frames that pass, so it alone holds up the routine
    // until Start is called by hand.
    fish->SetEnabled(false);
    const RoutineHandle routine = StartRoutine(*cat, WaitFor({cat, fish}));
    world.Step(3);
    EXPECT_FALSE(routine.HasEnded());
    fish->Start();
    world.Step();
    EXPECT_TRUE(routine.HasEnded());
    // With nothing to wait for, the wait is over at once.
    EXPECT_TRUE(WaitOfInitializing({}).AllInitialized());
}

} // namespace
