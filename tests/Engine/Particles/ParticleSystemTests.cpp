/*
 * Plays bursts in a test world and checks the triangles they add to the draw list and what happens
 * when they end. Particles go to the world or the screen list depending on whether a canvas holds
 * them. Time advances in simulated frames, so flight and fading can be compared with exact values.
 */
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Frame.h"
#include "Engine/Scene/SceneObject.h"
#include "Support/TestWorld.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <algorithm>

namespace Engine {
namespace {

constexpr std::string_view FOUNTAIN = R"({"position": [10, 0, 0], "scale": 2, "components": {"ParticleSystem": {
    "bursts": [{"count": 3, "delay": 0.5, "lifetime": 2, "elevation": 90, "speed": 4, "gravity": [0, -2, 0],
                "corners": 4, "size": 0.5, "opacity": [1, 0]}]}}})";

TEST(ParticleSystem, DrawsItsParticlesOnTheirFlightInItsObjectsSpace) {
    Testing::TestWorld world;
    world.SetFrameTime(0.25f);
    world.Add<Camera>();
    world.Spawn(FOUNTAIN).RequireComponent<ParticleSystem>().Play();
    world.Step();
    // After one frame of 0.25 seconds the burst's delay of 0.5 is still running.
    EXPECT_EQ(BuildDrawList().TriangleCount(), 0);

    world.RunFor(1.25f);
    const DrawList& list = BuildDrawList();
    EXPECT_EQ(list.TriangleCount(), 3 * 4);
    EXPECT_EQ(list.DrawCallCount(), 1);
    const FlatVertex corner = list.world.vertices.at(0);
    // At 1.5 seconds the particles are 1 second old: 4 * 1 - 2 * 1 / 2 = 3 high, doubled by the
    // scale to 6. The corner lies 0.5 * 2 = 1 from that centre.
    EXPECT_NEAR(glm::distance(corner.position, Vec3(10, 6, 0)), 1, 1e-4f);
    // Halfway through its life of 2 seconds the opacity is 0.5, which scales the colour channels
    // as well as alpha.
    EXPECT_EQ(corner.color, (Pixel{128, 128, 128, 128}));
}

TEST(ParticleSystem, OnACanvasItShowsThereAndNotInTheWorld) {
    Testing::TestWorld world;
    world.Add<Camera>();
    world.Spawn(R"({"components": {"RectTransform": {}, "Canvas": {}}, "children": {"Gold": {
        "extends": "Particles/Gold", "components": {"ParticleSystem": {"playsOnEnable": true}}}}})");
    world.RunFor(0.3f);

    const DrawList& list = BuildDrawList();
    EXPECT_TRUE(list.world.vertices.empty());
    // One for the large flash and one for all the sparks.
    EXPECT_EQ(list.screen.batches.size(), 2);
    const auto heights = std::ranges::minmax(list.screen.vertices, {}, [](auto vertex) { return vertex.position.y; });
    EXPECT_LT(heights.min.position.y, 420);
    EXPECT_GT(heights.max.position.y, 540);
}

TEST(ParticleSystem, TakesItsStopActionWhenTheLastParticleHasGone) {
    using enum ParticleStopAction;
    for (const ParticleStopAction action : {None, Disable, Destroy}) {
        Testing::TestWorld world;
        const Ref<ParticleSystem> system = world.Spawn(FOUNTAIN).RequireComponent<ParticleSystem>();
        system->SetStopAction(action);
        // A system that has not played yet must not take its stop action, or it would be gone
        // before Play.
        world.RunFor(3);
        system->Play();
        // Delay and lifetime add up to 2.5 seconds, so the particles are still there at 2.4 and
        // gone at 2.6.
        world.RunFor(2.4f);
        ASSERT_TRUE(system->IsPlaying());

        world.RunFor(0.2f);
        ASSERT_EQ(bool(system), action != Destroy);
        // After Destroy the reference tests false and must not be followed.
        if (system) {
            EXPECT_FALSE(system->IsPlaying());
            EXPECT_EQ(system->GetSceneObject().IsActiveSelf(), action == None);
        }
    }
}

} // namespace
} // namespace Engine
