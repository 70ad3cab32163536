/*
 * Tests the pool that clones a template object, hands the clones out and takes them back.
 * PooledSpark records its own lifetime steps as text, so a test can read which hooks ran and in
 * what order. Frames pass only through world.Step, which is where the pool grows ahead and where
 * clones are initialized. The last two tests set up the pool from JSON instead of by calls.
 */
#include "Engine/Core/Fields.h"
#include "Engine/Scene/World.h"
#include "Support/TestWorld.h"
#include "Units/LifetimeManagement/LifetimeBehaviour.h"
#include "Units/LifetimeManagement/LifetimePool.h"

#include <gmock/gmock.h>

namespace Mabrion::LifetimeManagement {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

struct PooledSpark final : LifetimeBehaviour {
    void Construct() override { history += "construct "; }
    void Initialize() override { history += "initialize "; }
    void Dispose() override { history += "dispose "; }

    std::string history;
};

REGISTER_TYPE(PooledSpark, LifetimeBehaviour);

struct LifetimePoolTest : testing::Test {
    // Inactive ones must be included: the component sits on a child that the template switches
    // off, and clones waiting in the pool are inactive as well.
    static std::vector<PooledSpark*> Clones() {
        return World::Current().FindComponents<PooledSpark>(Search::IncludeInactive);
    }
    // The search begins at the object itself, so this also works for a spark without the Hidden
    // child, such as the stranger below.
    static PooledSpark& SparkOf(const SceneObject& clone) {
        return *clone.GetComponentInChildren<PooledSpark>(Search::IncludeInactive);
    }

    Testing::TestWorld world;
    // Declared after world because members are initialized in this order and the load needs a
    // running world.
    SceneObject& spark = world.Load<SceneObject>(
        R"({"position": [1, 2, 3], "children": {"Hidden": {"active": false, "components": {"PooledSpark": {}}}}})");
};

TEST_F(LifetimePoolTest, GrowsOnDemandAndByOneCloneAFrameAheadOfNeed) {
    const LifetimePool::Pool& pool = LifetimePool::AddPool(spark, 2);
    EXPECT_EQ(Clones().size(), 3u);

    std::set<SceneObject*> taken;
    for (int i = 0; i < 4; ++i) {
        taken.insert(&LifetimePool::GetInstance(spark, nullptr));
    }
    // Three clones were there for four requests, so the last one had to be made on the spot.
    EXPECT_EQ(taken.size(), 4u);
    EXPECT_EQ(pool.MaxObjects(), 3);
    // Asking for a smaller pool of the same template returns the existing one and does not shrink
    // it.
    EXPECT_EQ(LifetimePool::AddPool(spark, 1).MaxObjects(), 3);

    world.Step();
    EXPECT_EQ(Clones().size(), 5u);
    // From 5 to 8 in ten frames: at one clone a frame, three frames add one and the other seven
    // add none, so the growth ends.
    world.Step(10);
    EXPECT_EQ(Clones().size(), 8u);
}

TEST_F(LifetimePoolTest, StartsACloneAtTheEndOfItsFrameUnlessItIsBackByThen) {
    Transform& parent = SceneObject::Create("Parent").GetTransform();
    SceneObject& clone = LifetimePool::GetInstance(spark, &parent);
    // No AddPool came before this, so the first request sets up the pool by itself.
    EXPECT_EQ(Clones().size(), 11u);
    EXPECT_TRUE(clone.IsActiveInHierarchy() && clone.GetTransform().Parent() == &parent);
    EXPECT_EQ(clone.GetTransform().Position(), Vec3(1, 2, 3));
    // The clone is constructed when handed out, but initialized only when the frame ends.
    EXPECT_EQ(SparkOf(clone).history, "construct ");
    world.Step();

    EXPECT_TRUE(LifetimePool::RestoreInstance(clone));
    EXPECT_FALSE(clone.IsActiveSelf());
    // The clone just returned is the next one handed out.
    EXPECT_EQ(&LifetimePool::GetInstance(spark, nullptr), &clone);
    // Returned within the same frame, the clone never gets initialized this second time. That is
    // why the history below holds one initialize and one dispose, both from the first use.
    EXPECT_TRUE(LifetimePool::RestoreInstance(clone.GetInstanceID()));
    world.Step();
    EXPECT_EQ(SparkOf(clone).history, "construct initialize dispose ");
}

TEST_F(LifetimePoolTest, ReportsAStrangerOrASecondReturnAndPutsTheObjectAwayAllTheSame) {
    SceneObject& stranger = world.Spawn(R"({"components": {"PooledSpark": {}}})");
    stranger.SetName("Stranger");
    // The return value and the log tell of the mistake, while the object is still switched off and
    // disposed. It had not been through a frame, so no initialize appears in its history.
    EXPECT_FALSE(LifetimePool::RestoreInstance(stranger));
    EXPECT_FALSE(stranger.IsActiveSelf());
    EXPECT_EQ(SparkOf(stranger).history, "construct dispose ");

    const std::int32_t id = LifetimePool::GetInstance(spark, nullptr).GetInstanceID();
    EXPECT_TRUE(LifetimePool::RestoreInstance(id));
    // The first return used up this id. With only an id at hand, the second message cannot name
    // the object.
    EXPECT_FALSE(LifetimePool::RestoreInstance(id));
    EXPECT_THAT(world.Log().TakeExceptions(),
                ElementsAre(HasSubstr("Cannot find object Stranger in pool"), HasSubstr("Cannot find object in pool")));
}

TEST_F(LifetimePoolTest, NeverHandsOutADestroyedCloneOrOneTwice) {
    LifetimePool::AddPool(spark, 1);
    LifetimePool::GetInstance(spark, nullptr);
    world.Step(10);
    for (PooledSpark* clone : Clones()) {
        // The component lives on the Hidden child, so its parent is the root of the clone. This
        // destroys the clone in use as well as the waiting ones.
        Destroy(clone->GetTransform().Parent()->GetSceneObject());
    }
    world.Step();

    std::set<SceneObject*> taken;
    for (int i = 0; i < 5; ++i) {
        taken.insert(&LifetimePool::GetInstance(spark, nullptr));
    }
    // A destroyed clone handed out again, or one clone given to two callers, would leave fewer
    // than five distinct objects.
    EXPECT_EQ(taken.size(), 5u);
}

TEST_F(LifetimePoolTest, APoolInDataFillsItsOwnSceneAndTakesItAlongWhenItGoes) {
    world.WriteAsset("Spark.json", R"({"components": {"PooledSpark": {}}})");
    SceneObject& pool =
        world.Spawn(R"({"components": {"LifetimePool": {"templates": ["Spark"], "initialSpawnCount": 3}}})");
    EXPECT_EQ(World::Current().FindScene("Pool")->Roots().size(), 4u);
    Destroy(pool);
    world.Step();
    // Destroying the pool object takes its clones and their scene with it.
    EXPECT_TRUE(Clones().empty());
    EXPECT_EQ(World::Current().FindScene("Pool"), nullptr);
}

TEST_F(LifetimePoolTest, APoolInDataMakesNoMoreAheadThanAnyGameNeeds) {
    world.WriteAsset("Spark.json", R"({"components": {"PooledSpark": {}}})");
    // 10001 is one above the limit. The load fails with the path of the field, before a single
    // clone is made.
    EXPECT_THAT(
        [&] {
            world.Spawn(R"({"components": {"LifetimePool": {"templates": ["Spark"], "initialSpawnCount": 10001}}})");
        },
        testing::ThrowsMessage<DataException>(
            HasSubstr("components.LifetimePool.initialSpawnCount: expected a number from 0 to 10000")));
    EXPECT_TRUE(Clones().empty());
}

} // namespace
} // namespace Mabrion::LifetimeManagement
