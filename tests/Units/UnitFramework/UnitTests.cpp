/*
 * Tests the life of a unit and its lookups. Abilities are constructed inside the spawn,
 * initialized at the first step and disposed by Release or destruction, and the journal shows the
 * order of these steps between a unit and its abilities. The lists kept by Lifetime show that
 * nothing stays behind. Lookup results are compared with At, which walks the object tree instead
 * of asking the unit.
 */
#include "Units/UnitFilter/UnitFilter.h"
#include "Units/UnitWorld.h"

using namespace Testing;

namespace {

struct UnitTest : UnitWorld {
    /// Journals what the registry hears of tools and units.
    void FollowReports() {
        // The callbacks registered for Tool hear of a Sword too, and TypeOf(object) names the
        // class of the object itself. To catch the construct reports they must be registered
        // before the spawn.
        for (const Type* type : {&TypeOf<Tool>(), &TypeOf<GameUnit>()}) {
            const auto note = [](const char* step) {
                return [step](ILifetime& object) { Journal::Write(fmt::format("{} {}", step, TypeOf(object).Name())); };
            };
            Lifetime::AddConstructedCallback(*type, note("constructed"));
            Lifetime::AddInitializedCallback(*type, note("initialized"));
            Lifetime::AddDisposedCallback(*type, note("disposed"));
        }
    }
};

TEST_F(UnitTest, TakesItsAbilitiesThroughEachStepBeforeItself) {
    FollowReports();
    const auto unit = SpawnUnitWith({"Sword"});
    EXPECT_THAT(Journal::Take(), ElementsAre("Sword construct", "constructed Sword", "constructed GameUnit"));

    const auto listeningToStart = unit->OnInitialized.Add([](GameUnit&) { Journal::Write("unit begins"); });
    const auto listeningToUnit = unit->Activated().Add([](IUnitBase&) { Journal::Write("unit on"); });
    world.Step();
    // OnInitialized comes before the abilities are initialized, Activated after they are on, and
    // the registry hears of the unit last.
    EXPECT_THAT(Journal::Take(), ElementsAre("unit begins", "Sword initialize", "initialized Sword", "Sword on",
                                             "unit on", "initialized GameUnit"));

    const auto listeningToSword =
        unit->GetAbility<Sword>()->Deactivated().Add([](IAbilityBase&) { Journal::Write("deactivated"); });
    unit->Release();
    // Release raises Deactivated without calling the hook that writes "Sword off"; destroying the
    // active unit does both.
    EXPECT_THAT(Journal::Take(), ElementsAre("deactivated", "disposed Sword", "Sword dispose", "disposed GameUnit"));

    unit->Pick();
    EXPECT_TRUE(unit->GetAbility<Sword>()->IsActive());
    Journal::Take();
    Destroy(unit->GetSceneObject());
    world.Step();
    EXPECT_THAT(Journal::Take(), ElementsAre("Sword off", "deactivated", "disposed Sword", "Sword dispose",
                                             "disposed GameUnit", "Sword destroy"));
}

TEST_F(UnitTest, DestroyedBeforeItsFirstFrameItLeavesNothingListed) {
    const auto unit = SpawnUnit(R"("Sword": {"components": {"Sword": {}, "Pulse": {}}},
                                   "Axe": {"active": false, "components": {"Axe": {}}})");
    FollowReports();
    Journal::Take();
    unit->SetEnabled(false);
    Destroy(unit->GetSceneObject());
    world.Step(2);
    // Nothing was initialized, so no dispose hook runs, but the registry still reports the
    // disposals and the destroy hooks follow, even for the axe on its inactive object.
    EXPECT_THAT(Journal::Take(),
                ElementsAre("disposed Sword", "disposed Axe", "disposed GameUnit", "Sword destroy", "Axe destroy"));
    EXPECT_EQ(Lifetime::GetList<IAbilityBase>()->Count(), 0);
}

TEST_F(UnitTest, EndsCleanlyWhereverItsDestructionComesFrom) {
    const auto host = SpawnUnitWith({"Pulse"});
    host->GetAbility<Pulse>()->GetSceneObject().SetName("host");
    std::function<void()> hostAct = [] {};
    // The exchange empties hostAct before running it, so an action set by a case runs once, in the
    // middle of a frame.
    host->GetAbility<Pulse>()->onAct = [&] { std::exchange(hostAct, [] {})(); };
    world.Step();
    const int listed = Lifetime::GetList<ILifetime>()->Count();

    const auto doomed = [this] { return SpawnUnitWith({"Pulse", "Sword"}); };
    const auto kill = [](GameUnit& unit) { Destroy(unit.GetSceneObject()); };
    // Declared before it is assigned, because the lambda has to name it to unregister itself. It
    // does that first, so it kills a single unit.
    Delegate<Sword&> killOnStart;
    killOnStart = [&](Sword& sword) {
        Lifetime::RemoveInitializedCallback<Sword>(killOnStart);
        kill(*sword.GetUnit());
    };
    std::shared_ptr<UnitFilter<GameUnit>> filter;

    struct Case {
        std::string way;
        std::function<void()> doom;
    };
    for (const auto& [way, doom] : std::initializer_list<Case>{
             {"with its ability's object, which goes first",
              [&] {
                  const auto unit = doomed();
                  Destroy(unit->GetAbility<Pulse>()->GetSceneObject());
                  kill(*unit);
              }},
             {"in the frame that made it", [&] { hostAct = [&] { kill(*doomed()); }; }},
             {"from its own act",
              [&] {
                  const auto unit = doomed();
                  // The Ref is copied into the action, which runs after this lambda has returned
                  // and its local is gone.
                  unit->GetAbility<Pulse>()->onAct = [unit] { Destroy(unit->GetSceneObject()); };
              }},
             {"when the registry hears of its ability's start",
              [&] {
                  Lifetime::AddInitializedCallback<Sword>(killOnStart);
                  doomed();
              }},
             {"when it joins a filter",
              [&] {
                  filter = NewFilter<GameUnit>().With<Sword>().Build();
                  AddListener(filter->AddedAction(), [&](const Ref<GameUnit>& unit) { kill(*unit); });
                  doomed();
              }},
         }) {
        doom();
        // Two frames let the unit start, act and be taken down. The count must then be back where
        // it was before the case, and one more frame must show no pulse but the host's.
        world.Step(2);
        EXPECT_EQ(Lifetime::GetList<ILifetime>()->Count(), listed) << way;
        Journal::Take();
        world.Step();
        EXPECT_THAT(Journal::Take(), ElementsAre("host")) << way;
    }
}

TEST_F(UnitTest, GoesOnWithoutAnAbilityThatWasDestroyedOnItsOwn) {
    const auto unit = SpawnUnitWith({"Sword", "Axe"});
    // This lookup ties ISharp to the sword, so the unit later has to forget it under the interface
    // as well as under its class.
    ASSERT_EQ(unit->GetAbility<ISharp>().Get(), &At<Sword>(unit, "Sword"));
    // Disabling keeps the step from starting the unit, so Start below runs by hand with the sword
    // already gone.
    unit->SetEnabled(false);
    Destroy(unit->GetAbility<Sword>());
    world.Step();
    EXPECT_EQ(Lifetime::GetList<Sword>()->Count(), 0);

    unit->Start();
    unit->AddDeactivator(this);
    EXPECT_FALSE(unit->HasAbility<Sword>());
    EXPECT_EQ(unit->GetAbility<ISharp>().Get(), &At<Axe>(unit, "Axe"));
}

TEST_F(UnitTest, OwnsTheEnabledAbilitiesBelowItsObjectDownToANestedUnit) {
    const Ref<GameUnit> unit = world
                                   .Spawn(R"({"components": {"GameUnit": {}, "Shield": {}}, "children": {
        "Hand": {"active": false, "children": {"First": {"components": {"Sword": {}}}}},
        "Off": {"components": {"Shield": {"enabled": false}}},
        "Pet": {"components": {"GameUnit": {}}, "children": {"Claw": {"components": {"Axe": {}}}}},
        "Second": {"components": {"Sword": {}}}}})")
                                   .GetComponent<GameUnit>();
    const Ref<Sword> first = At<Sword>(unit, "Hand/First");

    // Of the five tools two count. The shield on the unit's own object, the disabled one and the
    // axe of the nested unit are left out, while the inactive Hand does not hide the sword below
    // it.
    EXPECT_THAT(unit->GetAbilities<Tool>(), ElementsAre(Ref<Tool>(first), Ref<Tool>(At<Sword>(unit, "Second"))));
    EXPECT_EQ(At<Axe>(unit, "Pet/Claw").GetUnit().Get(), &At<GameUnit>(unit, "Pet"));
    // An ability's lookup searches its whole unit, so the second sword gets the first one and not
    // itself.
    EXPECT_EQ(At<Sword>(unit, "Second").GetAbility<Sword>(), first);
    EXPECT_FALSE(unit->TryGetAbility<Axe>());
}

TEST_F(UnitTest, KnowsABaseOrAnInterfaceOnlyOnceALookupHasFoundIt) {
    const auto unit = SpawnUnitWith({"Shield", "Sword"});
    EXPECT_TRUE(unit->HasAbility<Sword>());
    EXPECT_EQ(unit->GetAbility(TypeOf<Sword>()).Get(), &At<Sword>(unit, "Sword"));
    // Neither HasAbility nor the lookup by Type searches for derived classes. The GetAbility
    // template does, and its result is remembered, so HasAbility turns true afterwards.
    EXPECT_FALSE(unit->HasAbility<Tool>());
    EXPECT_FALSE(unit->GetAbility(TypeOf<Tool>()));

    EXPECT_EQ(unit->GetAbility<Tool>().Get(), &At<Shield>(unit, "Shield"));
    EXPECT_TRUE(unit->HasAbility<Tool>());
}

TEST_F(UnitTest, ALookupOfAnExactClassIgnoresWhatABaseLookupFoundBefore) {
    const auto unit = SpawnUnitWith({"Sword"});
    const Sword& sword = At<Sword>(unit, "Sword");
    ASSERT_EQ(unit->GetAbility<Tool>().Get(), &sword);

    const Type& tool = TypeOf<Tool>();
    EXPECT_FALSE(unit->GetAbility(tool));
    EXPECT_FALSE(unit->TryGetAbility(tool));
    EXPECT_EQ(unit->GetBaseAbility(tool), nullptr);

    // A plain Tool registers under its exact class, so the lookups by Type now find something. The
    // template lookup keeps giving the sword it found first.
    const Ref<Tool> plain = world.Add<Tool>();
    unit->RegisterAbility(*plain);
    EXPECT_EQ(unit->GetAbility(tool).Get(), plain.Get());
    EXPECT_EQ(unit->GetBaseAbility(tool), plain.Get());
    EXPECT_EQ(unit->GetAbility<Tool>().Get(), &sword);
}

TEST_F(UnitTest, LookupsFollowAdditionsAndRemovalsUnderEveryKey) {
    const auto unit = SpawnUnitWith({});
    world.Step();
    // The empty result must not stick, since the sword added next has to be found under the
    // interface.
    ASSERT_FALSE(unit->GetAbility<ISharp>());

    const Ref<Sword> sword = unit->AddAbility<Sword>();
    const Ref<Axe> axe = unit->AddAbility<Axe>();
    EXPECT_EQ(unit->GetAbility<ISharp>(), Ref<ISharp>(sword));

    // Removing the sword has to pass ISharp on to the axe rather than leave it empty.
    unit->RemoveAbility<Sword>();
    EXPECT_FALSE(unit->GetAbility<Sword>());
    EXPECT_TRUE(unit->HasAbility<ISharp>());
    EXPECT_EQ(unit->GetAbility<ISharp>(), Ref<ISharp>(axe));

    unit->Release();
    EXPECT_FALSE(unit->HasAbility<ISharp>());
    world.Step();
    EXPECT_FALSE(sword);
    EXPECT_FALSE(axe);
    EXPECT_THAT(unit->GetTransform().Children(), IsEmpty());
}

TEST_F(UnitTest, EachWayOfAddingStartsTheAbilityAndDecidesWhatOutlastsTheDisposal) {
    const auto unit = SpawnUnitWith({});
    unit->GetTransform().SetPosition({5, 0, 0});
    world.Step();
    const auto& swordTemplate = world.Load<Sword>(R"({"position": [0, 1, 0], "components": {"Sword": {}}})");
    const auto& axeTemplate = world.Load<SceneObject>(R"({"position": [0, 1, 0], "components": {"Axe": {}}})");

    const Ref<Sword> copy = unit->AddAbility(swordTemplate);
    // A second AddAbility with the same template returns the copy already there; AddExistedAbility
    // makes another.
    EXPECT_EQ(&unit->AddAbility(swordTemplate), copy.Get());
    const Ref<Sword> secondCopy = unit->AddExistedAbility(swordTemplate);
    const Ref<Axe> placed = unit->AddAbility<Axe>(axeTemplate);
    const Ref<Shield> registered = world.Add<Shield>();
    unit->RegisterAbility(*registered);
    unit->RegisterAbility(*registered);
    const Ref<IAbility<GameUnit>> made =
        unit->AddAbility(TypeOf<Pulse>(), [](IAbilityBase& fresh) { EXPECT_FALSE(fresh.IsLifetimeConstructed()); });

    EXPECT_EQ(unit->GetAbility<Sword>(), copy);
    // Copying a component template puts the ability at the unit's position, while an object
    // template keeps its offset: (5, 0, 0) plus (0, 1, 0) gives (5, 1, 0).
    EXPECT_EQ(copy->GetTransform().Position(), Vec3(5, 0, 0));
    EXPECT_EQ(placed->GetTransform().Position(), Vec3(5, 1, 0));
    EXPECT_EQ(made->GetSceneObject().Name(), "Pulse");
    // Two swords, the axe, the shield registered twice but counted once, and the pulse make five.
    EXPECT_EQ(std::ranges::count_if(unit->GetAbilities<IAbilityBase>(), [](auto each) { return each->IsActive(); }), 5);

    const Ref<SceneObject> copysObject = copy->GetSceneObject();
    unit->Release();
    world.Step();
    // Release ends both sword copies and the pulse. The first copy loses its component but its
    // object stays, and the placed axe and the registered shield remain with the unit.
    EXPECT_FALSE(copy || secondCopy || made);
    EXPECT_TRUE(copysObject);
    EXPECT_THAT(unit->GetAbilities<Tool>(), testing::UnorderedElementsAre(Ref<Tool>(placed), Ref<Tool>(registered)));
}

TEST_F(UnitTest, AnAbilityAddedEarlyIsStartedOnceAndOneAddedLateIsHeldOffWithTheUnit) {
    // The object is inactive, so the ability is added before the unit itself wakes. Waking it must
    // not construct the sword a second time.
    SceneObject& object = world.Spawn(R"({"active": false, "components": {"GameUnit": {}}})");
    auto& unit = object.RequireComponent<GameUnit>();
    unit.AddAbility<Sword>();
    object.SetActive(true);
    world.Step();
    EXPECT_THAT(Journal::Take(), ElementsAre("Sword construct", "Sword initialize", "Sword on"));

    unit.AddDeactivator(this);
    const Axe& late = unit.AddAbility<Axe>();
    EXPECT_FALSE(late.IsActive());
    unit.RemoveDeactivator(this);
    EXPECT_TRUE(late.IsActive());
}

TEST_F(UnitTest, TellsTheListenersOfAnExactClassNewestFirstAndThenEveryone) {
    const auto unit = SpawnUnitWith({"Sword"});
    const Delegate<GameUnit&, Axe&> withdrawn = [](GameUnit&, Axe&) { Journal::Write("withdrawn"); };
    Journal::Take();
    // True asks for a call about abilities already present, which is why the sword is noted at
    // once. The axe added later does not reach this listener, because listeners are told by exact
    // class.
    unit->AddAbilityAddedListener<Tool>([](GameUnit&, Tool& tool) { tool.Note("is there"); }, true);
    unit->AddAbilityAddedListener<Axe>([](GameUnit&, Axe&) { Journal::Write("older"); }, true);
    unit->AddAbilityAddedListener<Axe>(withdrawn, false);
    unit->AddAbilityAddedListener<Axe>([](GameUnit&, Axe&) { Journal::Write("newer"); }, false);
    unit->RemoveAbilityAddedListener<Axe>(withdrawn);
    const auto listeningToAdded = unit->AbilityAdded.Add([](IAbility<GameUnit>&) { Journal::Write("added"); });
    const auto listeningToRemoved = unit->AbilityRemoved.Add([](IAbility<GameUnit>&) { Journal::Write("removed"); });

    // The unit has not had its first step, so the axe is constructed but never initialized, and
    // its removal writes no dispose line.
    unit->RemoveAbility(unit->AddAbility<Axe>());
    EXPECT_THAT(Journal::Take(), ElementsAre("Sword is there", "Axe construct", "newer", "older", "added", "removed"));
    EXPECT_EQ(Lifetime::GetList<Axe>()->Count(), 0);
}

} // namespace
