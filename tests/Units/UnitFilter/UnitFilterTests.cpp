/*
 * Tests filters that collect the units matching a set of abilities and keep the collection
 * current. Building a filter picks up units that already exist, while units spawned later join
 * when a frame runs. The tests cover the choice of members, the change notices, disposal, and what
 * remains after many units and short-lived filters.
 */
#include "Units/UnitFilter/UnitFilter.h"
#include "Units/UnitWorld.h"

using namespace Testing;
using namespace Trelvik::DisposableActions;

namespace {

struct UnitFilterTest : UnitWorld {
    using Units = std::vector<Ref<GameUnit>>;

    static Units Members(const std::shared_ptr<UnitFilter<GameUnit>>& filter) {
        return {filter->begin(), filter->end()};
    }

    void Follow(UnitFilter<GameUnit>& filter) {
        AddListener(filter.ChangedAction(), [this] { heard.emplace_back("changed"); });
        AddListener(filter.AddedAction(), [this](const Ref<GameUnit>&) { heard.emplace_back("added"); });
        AddListener(filter.RemovedAction(), [this](const Ref<GameUnit>&) { heard.emplace_back("removed"); });
    }

    // Quits while heard still exists, because a destructor's body runs before the members are
    // destroyed. The listeners hold a pointer to this fixture.
    ~UnitFilterTest() override { world.Quit(); }

    std::vector<std::string> heard;
};

TEST_F(UnitFilterTest, FindsTheUnitsThatExistEvenBeforeTheirFirstFrame) {
    const auto bare = SpawnUnitWith({});
    const auto fencer = SpawnUnitWith({"Sword"});
    const auto knight = SpawnUnitWith({"Sword", "Shield"});
    // Each call below starts from the same unfiltered builder, so one set of conditions does not
    // leak into the next.
    const auto all = NewFilter<GameUnit>();

    EXPECT_THAT(Members(all.Build()), ElementsAre(bare, fencer, knight));
    // Several abilities in one With must all be present, which leaves out the fencer.
    EXPECT_THAT(Members(all.With<Sword, Shield>().Build()), ElementsAre(knight));
    // Nobody has an Axe, yet two units match, so a chained With does not narrow the one before it.
    EXPECT_THAT(Members(all.With<Axe>().With<Sword>().Build()), ElementsAre(fencer, knight));
    // One of the named abilities is enough to be left out: the knight has only the Shield.
    EXPECT_THAT(Members(all.Without<Axe, Shield>().Build()), ElementsAre(bare, fencer));

    Units asked;
    const auto refuseAll = [&](GameUnit& unit) { return asked.emplace_back(unit), false; };
    EXPECT_EQ(all.With<Sword>().Without<Shield>().WithAdditionalRule(refuseAll).Build()->Count(), 0);
    // The extra rule is asked last, and only about units that pass the ability conditions. Here
    // that is the fencer alone.
    EXPECT_THAT(asked, ElementsAre(fencer));
}

TEST_F(UnitFilterTest, FollowsUnitsAndAbilitiesAndGivesANewcomerTheFreedPlace) {
    const auto filter = NewFilter<GameUnit>().With<Sword>().Without<Shield>().Build();
    Follow(*filter);
    const auto first = SpawnUnitWith({"Sword"});
    const auto second = SpawnUnitWith({"Sword"});
    const auto third = SpawnUnitWith({});
    // Unlike units present at Build, newcomers count only after the next frame.
    EXPECT_EQ(filter->Count(), 0);
    world.Step();
    // The exchange empties the log, so the next expectation sees only the removal.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("changed", "added", "changed", "added"));

    Destroy(first->GetSceneObject());
    world.Step();
    EXPECT_THAT(heard, ElementsAre("changed", "removed"));
    // A change of abilities takes effect without a frame. The third unit moves into the place that
    // the first one left, ahead of the second.
    third->AddAbility<Sword>();
    EXPECT_THAT(Members(filter), ElementsAre(third, second));

    // Gaining an excluded ability removes a member, and losing it again brings the unit back.
    second->AddAbility<Shield>();
    EXPECT_THAT(Members(filter), ElementsAre(third));
    second->RemoveAbility<Shield>();
    third->RemoveAbility<Sword>();
    EXPECT_THAT(Members(filter), ElementsAre(second));
}

TEST_F(UnitFilterTest, DisposedItKeepsItsMembersAndHearsNothing) {
    const auto first = SpawnUnitWith({"Sword"});
    CompositeDisposable group;
    const auto filter = NewFilter<GameUnit>().With<Sword>().Build(&group);
    const auto other = NewFilter<GameUnit>().With<Sword>().Build();
    Follow(*filter);
    group.Dispose();
    // The group has already disposed the filter, and disposing it again must do no harm.
    filter->Dispose();

    const auto second = SpawnUnitWith({"Sword"});
    Destroy(first->GetSceneObject());
    world.Step();
    // The filter keeps its entry for the destroyed unit and ignores the new one, while the filter
    // that was not disposed has moved on to the second unit.
    EXPECT_THAT(Members(filter), ElementsAre(first));
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(Members(other), ElementsAre(second));
}

TEST_F(UnitFilterTest, MayBeDroppedByItsOwnListenerOrOutliveTheApplication) {
    auto filter = NewFilter<GameUnit>().Build();
    const auto survivor = NewFilter<GameUnit>().Build();
    // Drops the last reference from inside the filter's own notice, so the filter has to survive
    // to the end of that call.
    AddListener(filter->ChangedAction(), [&] { filter.reset(); });
    SpawnUnitWith({});
    world.Step();
    EXPECT_FALSE(filter);
    // The survivor is destroyed only when the test returns, after the application has quit.
    world.Quit();
}

TEST_F(UnitFilterTest, UnitsAndOneShotFiltersLeaveNothingBehind) {
    const auto& original = world.Load<GameUnit>(
        R"({"components": {"GameUnit": {}}, "children": {"Arm": {"components": {"Sword": {}, "Pulse": {}}}}})");
    // Whatever the registry still holds of a callback keeps this alive.
    const auto witness = std::make_shared<int>();
    // Lets the loaded original settle first, so that the counts taken next are a steady baseline.
    world.Step();
    const std::size_t objects = Object::LiveCount();
    const int listed = Lifetime::GetList<ILifetime>()->Count();

    for (int round = 0; round < 50; ++round) {
        GameUnit& unit = Instantiate(original);
        // These callbacks are tied to the instance through its class, an interface and a base
        // class of its ability, so all three kinds of entry must be cleared.
        Lifetime::AddInstanceConstructedCallback<GameUnit>(unit, [witness](GameUnit&) {});
        Lifetime::AddInstanceDisposedCallback<IUnitBase>(unit, [witness](IUnitBase&) {});
        Lifetime::AddInstanceInitializedCallback<Tool>(*unit.GetAbility<Sword>(), [witness](Tool&) {});
        EXPECT_EQ(NewFilter<GameUnit>().With<Sword>().Build()->Count(), 1);
        // Runs 0, 1 or 2 frames, so units are destroyed before their first frame as well as after
        // it.
        world.Step(round % 3);
        Destroy(unit.GetSceneObject());
        world.Step();
    }
    // Each callback holds a copy of the witness. A count of 1 means that only the local variable
    // is left.
    EXPECT_EQ(witness.use_count(), 1);
    EXPECT_EQ(Object::LiveCount(), objects);
    EXPECT_EQ(Lifetime::GetList<ILifetime>()->Count(), listed);
}

} // namespace
