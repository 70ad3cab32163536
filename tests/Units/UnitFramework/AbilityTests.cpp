/*
 * Tests how an ability turns the holders that keep it off, its enabled flag, its unit and the
 * abilities above it into one active state, and in what order hooks and events report a change.
 * Units are spawned from JSON, started by world.Step and then changed by direct calls.
 * Journal::Take also empties the journal, so a bare call discards the lines of the setup.
 */
#include "Units/UnitWorld.h"

using namespace Testing;

namespace {

using AbilityTest = UnitWorld;

TEST_F(AbilityTest, IsActiveExactlyWhileNothingHoldsItOff) {
    const auto unit = SpawnUnitWith({"Sword"});
    world.Step();
    Sword& sword = At<Sword>(unit, "Sword");
    const auto listening = sword.DeactivatorsChanged.Add([] { Journal::Write("changed"); });
    Journal::Take();

    // Pointers to two bases may hold different addresses, yet they must count as one holder. Five
    // additions thus leave three holders, the text, the unit and null, and three changes. The two
    // removals name holders that were never added and report nothing.
    const Behaviour* const unitAsBehaviour = unit.Get();
    const IUnitBase* const unitAsInterface = unit.Get();
    sword.AddDeactivator(Holder::OfValue(std::string("fight")));
    sword.AddDeactivator(Holder::OfValue(std::string("fight")));
    sword.AddDeactivator(unitAsBehaviour);
    sword.AddDeactivator(unitAsInterface);
    sword.AddDeactivator(nullptr);
    sword.RemoveDeactivator(&unit->GetTransform());
    sword.RemoveDeactivator(Holder::OfValue(std::string("other")));
    EXPECT_THAT(Journal::Take(), ElementsAre("Sword off", "changed", "changed", "changed"));
    EXPECT_EQ(sword.GetDeactivators(),
              (std::vector<Holder>{unit.Get(), Holder::OfValue(std::string("fight")), nullptr}));

    // Removing inside the loop needs a list of its own from GetDeactivators, not a view of the one
    // being emptied.
    for (const Holder& holder : sword.GetDeactivators()) {
        EXPECT_FALSE(sword.IsActive());
        sword.RemoveDeactivator(holder);
    }
    EXPECT_THAT(Journal::Take(), ElementsAre("changed", "changed", "Sword on", "changed"));
}

TEST_F(AbilityTest, TheFirstEvaluationIsAnnouncedEitherWayButNotForAUnit) {
    const auto unit = SpawnUnit(R"("Free": {"components": {"Sword": {"IgnoreUnitDeactivation": true}}},
                                   "Hidden": {"active": false, "components": {"Axe": {}}},
                                   "Held": {"components": {"Shield": {}}})");
    At<Shield>(unit, "Held").AddDeactivator(this);
    unit->AddDeactivator(this);
    const auto listening = unit->Deactivated().Add([](IUnitBase&) { Journal::Write("unit off"); });
    Journal::Take();
    world.Step();
    // An ability reports off at its first evaluation without having been on. The unit, held off
    // before its start, does not, so "unit off" is missing.
    EXPECT_THAT(Journal::Take(), ElementsAre("Free initialize", "Free on", "Hidden initialize", "Hidden off",
                                             "Held initialize", "Held off"));

    unit->RemoveDeactivator(this);
    At<Axe>(unit, "Hidden").GetSceneObject().SetActive(true);
    unit->AddDeactivator(this);
    EXPECT_THAT(Journal::Take(), ElementsAre("Hidden on", "Hidden off", "unit off"));
}

TEST_F(AbilityTest, HoldsOffTheAbilitiesBelowItButNotThoseBesideIt) {
    const auto unit = SpawnUnit(R"("Arm": {"components": {"Sword": {}, "Shield": {}}, "children": {
        "Hand": {"components": {"Axe": {}}, "children": {
            "Pet": {"components": {"GameUnit": {}}, "children": {"Claw": {"components": {"Axe": {}}}}}}}}})");
    world.Step();
    Journal::Take();

    // The Arm's transform becomes the holder for abilities deeper in the tree, through the nested
    // unit as well. The shield shares the sword's object and stays on.
    unit->GetAbility<Sword>()->SetEnabled(false);
    EXPECT_THAT(Journal::Take(), ElementsAre("Claw off", "Hand off", "Arm off"));
    EXPECT_TRUE(unit->GetAbility<Shield>()->IsActive());
    EXPECT_TRUE(unit->GetAbility<Axe>()->HasDeactivator(unit->GetTransform().Find("Arm")));

    unit->GetAbility<Sword>()->SetEnabled(true);
    EXPECT_THAT(Journal::Take(), ElementsAre("Hand on", "Claw on", "Arm on"));
}

TEST_F(AbilityTest, DisposalDropsEngineDeactivatorsAndKeepsPlainOnes) {
    const auto unit = SpawnUnitWith({"Sword", "Axe"});
    world.Step();
    // A transform is an engine object and leaves the list on release; the world is a plain object
    // and keeps the axe off after Pick.
    unit->GetAbility<Sword>()->AddDeactivator(&unit->GetTransform());
    unit->GetAbility<Axe>()->AddDeactivator(&world);
    unit->Release();
    unit->Pick();
    EXPECT_TRUE(unit->GetAbility<Sword>()->IsActive());
    EXPECT_FALSE(unit->GetAbility<Axe>()->IsActive());
    EXPECT_THAT(unit->GetAbility<Axe>()->objectDeactivators(), ElementsAre("TestWorld"));
}

TEST_F(AbilityTest, AStepOutOfTurnIsLoggedAndAStrangersIsRefused) {
    const auto unit = SpawnUnitWith({"Sword"});
    const auto stranger = SpawnUnitWith({});
    Sword& sword = At<Sword>(unit, "Sword");
    // The sword already has its unit, so this call changes nothing and does not throw. After the
    // first step the same call does.
    sword.AbilityConstruct(*stranger);
    EXPECT_EQ(sword.GetUnit(), unit);
    EXPECT_THROW(sword.AbilityInitialize(*stranger), Exception);

    world.Step();
    EXPECT_THROW(sword.AbilityConstruct(*stranger), Exception);
    EXPECT_THROW(sword.AbilityDispose(*stranger), Exception);
    Journal::Take();
    sword.AbilityInitialize(*unit);
    unit->Release();
    sword.AbilityDispose(*unit);
    // Disposal is asked for twice, by Release and then directly, but the hook runs once.
    EXPECT_THAT(Journal::Take(), ElementsAre("Sword dispose"));
    EXPECT_EQ(world.Log().TakeExceptions().size(), 2u);
}

} // namespace
