/*
 * Tests the system that runs passive abilities once a frame, and those that keep an active unit or
 * ability off until something activates it. The passive tests name their pulses, step the world
 * and read from the journal who acted and in what order. The activator tests add and remove
 * activators through the extension functions and check the activity and the components that
 * result.
 */
#include "Engine/Core/Fields.h"
#include "Units/UnitFramework/ActivatorSystems.h"
#include "Units/UnitWorld.h"

using namespace Testing;

namespace {

struct PassiveSystemTest : UnitWorld {
    Pulse& Add(const std::string& name) {
        const auto unit = SpawnUnitWith({"Pulse"});
        // SpawnUnitWith names the object after its class; the new name tells the pulses apart in
        // the journal.
        unit->GetTransform().Find("Pulse")->GetSceneObject().SetName(name);
        return *unit->GetAbility<Pulse>();
    }

    std::vector<std::string> NextFrame() {
        world.Step();
        return Journal::Take();
    }
};

TEST_F(PassiveSystemTest, AChangeDuringTheLoopStopsAtOnceAndStartsInTheNextFrame) {
    Pulse& a = Add("a");
    Pulse& b = Add("b");
    Add("c");
    Pulse& d = Add("d");
    d.AddDeactivator(this);
    EXPECT_THAT(NextFrame(), ElementsAre("a", "b", "c"));

    // The second run of this action changes nothing, because b is already held and d already free.
    // In the frame after the change d acts before c, in the place where b stood.
    a.onAct = [&] {
        b.AddDeactivator(this);
        d.RemoveDeactivator(this);
    };
    EXPECT_THAT(NextFrame(), ElementsAre("a", "c"));
    EXPECT_THAT(NextFrame(), ElementsAre("a", "d", "c"));
}

TEST_F(PassiveSystemTest, GoesOnAfterAnAbilityFailsOrDestroysItsOwnUnit) {
    Add("failing").onAct = [] { throw InvalidOperationException("broken"); };
    Pulse& dying = Add("dying");
    // The journal line is written before onAct, so the dying pulse still shows in its last frame.
    // The failing one throws in both frames, which makes the two logged exceptions.
    dying.onAct = [&] { Destroy(dying.GetUnit()->GetSceneObject()); };
    Add("last");
    EXPECT_THAT(NextFrame(), ElementsAre("failing", "dying", "last"));
    EXPECT_THAT(NextFrame(), ElementsAre("failing", "last"));
    EXPECT_EQ(world.Log().TakeExceptions().size(), 2u);
}

TEST_F(PassiveSystemTest, DrivesTheAbilitiesOfTheFirstSceneWhichAreOlderThanItself) {
    world.WriteAsset("Scenes/First.json", R"({"children": {"Unit": {"components": {"GameUnit": {}},
                                       "children": {"early": {"components": {"Pulse": {}}}}}}})");
    // The asset has to exist before the restart that names it as the first scene.
    world.Restart("", "First");
    EXPECT_THAT(NextFrame(), ElementsAre("early"));
}

struct Turret final : Unit<Turret>, IActiveUnit {};
struct Torch final : Ability<GameUnit>, IActiveAbility {};

REGISTER_TYPE(Turret, Unit<Turret>, IActiveUnit);
REGISTER_TYPE(Torch, Ability<GameUnit>, IActiveAbility);

using ActivatorSystemTest = UnitWorld;

TEST_F(ActivatorSystemTest, AnActiveUnitIsOnOnlyWhileItHasAnActivator) {
    EXPECT_EQ(world.Log().Count("Active unit system initialized"), 1);
    const auto turret = world.Add<Turret>();
    const SceneObject& first = SceneObject::Create();
    const SceneObject& second = SceneObject::Create();
    world.Step();
    EXPECT_FALSE(turret->IsActive());

    auto& component = turret->RequireComponent<ActiveUnitComponent>();
    const auto listeningToAdded =
        component.ActivatorAdded.Add([](ActiveUnitComponent&, const Holder&) { Journal::Write("added"); });
    const auto listeningToRemoved =
        component.ActivatorRemoved.Add([](ActiveUnitComponent&, const Holder&) { Journal::Write("removed"); });
    // A repeated activator counts once, so one removal takes it away and the next returns false.
    // The second activator alone then keeps the turret on.
    ActiveUnitExtensions::AddActivator(*turret, first);
    ActiveUnitExtensions::AddActivator(*turret, first);
    ActiveUnitExtensions::AddActivator(*turret, second);
    EXPECT_TRUE(ActiveUnitExtensions::RemoveActivator(*turret, first));
    EXPECT_FALSE(ActiveUnitExtensions::RemoveActivator(*turret, first));
    EXPECT_TRUE(turret->IsActive());
    EXPECT_TRUE(ActiveUnitExtensions::RemoveActivator(*turret, second));
    EXPECT_FALSE(turret->IsActive());
    EXPECT_THAT(Journal::Take(), ElementsAre("added", "added", "removed", "removed"));

    // Release drops the scene object and keeps the plain world, which leaves one.
    component.AddActivator(&first);
    component.AddActivator(&world);
    turret->Release();
    EXPECT_EQ(component.ActivatorsCount(), 1);
}

TEST_F(ActivatorSystemTest, EachActiveAbilityGetsAComponentOfItsOwn) {
    // The suffix in "Torch#2" lets one object hold two of a class. The template brings one
    // ActiveComponent, so just one more is added for the two torches.
    const auto unit = SpawnUnit(R"("Hand": {"components": {"Torch": {}, "Torch#2": {}, "ActiveComponent": {}}})");
    world.Step();
    const auto torches = unit->GetAbilities<Torch>();
    EXPECT_EQ(torches[0]->GetSceneObject().GetComponents<ActiveComponent>().size(), 2u);
    EXPECT_TRUE(ActiveComponentExtensions::IsAvailable(*torches[0]));

    ActiveComponentExtensions::AddActivator(*torches[0], this);
    EXPECT_TRUE(torches[0]->IsActive());
    EXPECT_FALSE(torches[1]->IsActive());

    unit->AddDeactivator(this);
    EXPECT_FALSE(ActiveComponentExtensions::IsAvailable(*torches[0]));
    EXPECT_FALSE(ActiveComponentExtensions::IsAvailable(*torches[1]));

    Destroy(ActiveAbilitySystem::Instance()->GetSceneObject());
    world.Step();
    EXPECT_EQ(world.Log().Count("Destroyed ActiveAbilitySystem"), 1);
    // The activator was never taken back, yet with the system gone the call finds nothing to
    // remove.
    EXPECT_FALSE(ActiveComponentExtensions::RemoveActivator(*torches[0], this));
}

} // namespace
