/*
 * Checks moving bodies and physics queries against positions worked out by hand. Walker asks its
 * body for a move in each update, and the tests advance the world and compare where it ends up, at
 * several frame rates and with an obstacle in its way. Another body moves in a plane under its own
 * velocity. The query tests move or disable objects and ask again without a step in between, so
 * the answers must reflect the scene as it is at that moment.
 */
#include "Engine/Core/Time.h"
#include "Engine/Physics/Body.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/SceneObject.h"
#include "Support/TestWorld.h"

#include <gmock/gmock.h>

#include <array>

using namespace Engine;
using Testing::TestWorld;

namespace {

// Half the height as centre puts the capsule's foot at the object's origin and its top at 1.6,
// which the ray test relies on.
constexpr std::string_view FIGHTER = R"({"components": {
    "Body": {"constraints": 116}, "CapsuleCollider": {"radius": 0.4, "height": 1.6, "centre": [0, 0.8, 0]}}})";

/// Heads along z at 2 units a second, and a little upwards.
struct Walker final : Behaviour {
    void Update() override {
        // Clears any velocity left over, so that MovePosition alone accounts for the distance
        // walked.
        RequireComponent<Body>().SetVelocity(Vec3(0));
        RequireComponent<Body>().MovePosition(GetTransform().Position() + Vec3(0, 1, 2) * Time::DeltaTime());
    }
};

TEST(Body, WalksSpeedTimesTimeHoweverLongTheFramesAre) {
    for (const auto& frameTimes : {std::vector{1 / 60.0f}, {1 / 240.0f}, {0.25f}, {0.25f, 0.001f, 0.02f}}) {
        TestWorld world;
        // The fighter stands inside this box, which must not hold it up because it is not solid.
        world.Spawn(R"({"components": {"BoxCollider": {"size": [9, 1, 9], "solid": false}}})");
        // The turned and doubled parent would reverse or stretch the walk if moves were taken in
        // local space; the expected values are in world space.
        SceneObject& army = world.Spawn(R"({"position": [1, 0, 0], "rotation": [0, 180, 0], "scale": 2})");
        SceneObject& fighter = world.Spawn(FIGHTER, &army.GetTransform());
        fighter.AddComponent<Walker>();
        while (Time::Now() < 3) {
            for (const float seconds : frameTimes) {
                world.SetFrameTime(seconds);
                world.Step();
            }
        }
        // The move asked for in the last frame has not taken effect yet, so that frame's time is
        // taken off. With frames of 0.25 ending at 3 seconds, z is 2 * 2.75 = 5.5.
        const double secondsWalked = Time::Now() - Time::DeltaTime();
        EXPECT_NEAR(fighter.GetTransform().Position().z, 2 * secondsWalked, 0.001) << frameTimes[0];
        EXPECT_NEAR(fighter.GetTransform().Position().x, 1, 0.001);
        EXPECT_NEAR(fighter.GetTransform().Position().y, 0, 1e-5);
    }
}

TEST(Body, IsBlockedWhereAnotherHasJustBeenPutAndNoLongerOnceThatIsGone) {
    TestWorld world;
    SceneObject& walker = world.Spawn(FIGHTER);
    SceneObject& standing = world.Spawn(FIGHTER);
    walker.AddComponent<Walker>();
    standing.AddComponent<Walker>();
    // This one asks to walk as well, but stays put; SetPosition on the next line still moves it.
    standing.RequireComponent<Body>().SetConstraints(Constraints::FreezeAll);
    standing.GetTransform().SetPosition({0, 0, 2});

    ASSERT_TRUE(world.RunUntil([&] { return walker.GetTransform().Position().z > 2; }, 2));
    // Level with the obstacle, the walker has slid round it by two radii of 0.4. Either side will
    // do, hence the absolute value.
    EXPECT_NEAR(std::abs(walker.GetTransform().Position().x), 0.8f, 0.05f);
    EXPECT_EQ(standing.GetTransform().Position(), Vec3(0, 0, 2));

    walker.GetTransform().SetPosition(Vec3(0));
    Destroy(standing);
    world.RunFor(2);
    EXPECT_NEAR(walker.GetTransform().Position().x, 0, 0.01f);
    EXPECT_NEAR(walker.GetTransform().Position().z, 4, 0.05f);
}

TEST(Body2D, MovesInItsPlaneAndIsStoppedOnlyBy2DColliders) {
    TestWorld world;
    const SceneObject& puck = world.Spawn(R"({"position": [0, 0, 5], "components": {
        "Body2D": {"velocity": [2, 0, 2]}, "CircleCollider2D": {}}})");
    world.Spawn(R"({"position": [2, 0, 0], "components": {"BoxCollider": {"size": [1, 1, 20]}}})");
    world.Spawn(R"({"position": [5, 0, -3], "components": {"CircleCollider2D": {}}})");
    world.RunFor(4);
    // Unhindered it would reach 2 * 4 = 8. It passes the 3D box at x = 2 and stops one unit short
    // of the circle at 5, although their depths differ.
    EXPECT_NEAR(puck.GetTransform().Position().x, 4, 0.05f);
    EXPECT_EQ(puck.GetTransform().Position().z, 5);
}

TEST(Physics, ARayFindsTheNearestColliderOfItsLayersWhereThatIsNow) {
    TestWorld world;
    SceneObject& cell = world.Spawn(R"({"layer": "Cell", "position": [0, -1, 0], "scale": [4, 2, 4],
                                        "components": {"BoxCollider": {"solid": false}}})");
    SceneObject& fighter = world.Spawn(FIGHTER);
    // The direction is not of unit length, yet distances below are in world units: 10 from the
    // start to the cell's top at y = 0.
    const Ray down{{1.5f, 10, 0}, {0, -3, 0}};
    const auto objectHit = [&](const LayerMask& layers = {}, float maxDistance = UNLIMITED_DISTANCE) {
        const auto hit = Physics::Raycast(down, layers, maxDistance);
        return hit ? &hit->collider->GetSceneObject() : nullptr;
    };
    EXPECT_EQ(objectHit(), &cell);

    fighter.GetTransform().SetPosition({1.5f, 0, 0});
    // No step has run since the move, so the query itself has to see the new position.
    EXPECT_EQ(objectHit(), &fighter);
    EXPECT_NEAR(Physics::Raycast(down)->point.y, 1.6f, 0.01f);
    EXPECT_EQ(objectHit({"Cell"}), &cell);
    // The limit falls just short of the cell's top at 10.
    EXPECT_EQ(objectHit({"Cell"}, 9.9f), nullptr);
    EXPECT_NEAR(cell.RequireComponent<Collider>().Raycast(down).value().distance, 10, 0.01f);

    fighter.SetActive(false);
    cell.RequireComponent<Collider>().SetEnabled(false);
    EXPECT_EQ(objectHit(), nullptr);
    EXPECT_FALSE(cell.RequireComponent<Collider>().Raycast(down));
}

TEST(Physics, ACircleFindsThe2DCollidersOfItsLayersAtAnyDepth) {
    TestWorld world;
    const auto circle = [&](Vec3 position, const std::string& layer) {
        SceneObject& object = world.Spawn(R"({"scale": 2, "components": {"CircleCollider2D": {}}})");
        object.GetTransform().SetPosition(position);
        object.SetLayer(layer);
        return Ref(object.RequireComponent<Collider2D>());
    };
    // Doubled in scale, each circle has a radius of 1, so it touches the query of radius 2 up to a
    // distance of 3: 2.95 is in and 3.05 is out.
    const auto touching = circle({2.95f, 0, 40}, "Unit");
    circle({0, 3.05f, 0}, "Unit");
    const auto otherLayer = circle({1, 0, 0}, "Prop");
    const auto centred = circle({0, 0, 0}, "Unit");
    world.Spawn(FIGHTER);

    std::array<Ref<Collider2D>, 4> found;
    EXPECT_EQ(Physics::OverlapCircle({0, 0}, 2, found, {"Unit"}), 2u);
    // Results come in the order of spawning here, not by nearness, and the unused slots stay null.
    EXPECT_THAT(found, testing::ElementsAre(touching, centred, nullptr, nullptr));
    // Without layers three circles match, but the span has room for two; the count is what was
    // written, not what was there.
    EXPECT_EQ(Physics::OverlapCircle({0, 0}, 2, std::span(found).first(2)), 2u);
    EXPECT_THAT(found, testing::ElementsAre(touching, otherLayer, nullptr, nullptr));
}

} // namespace
