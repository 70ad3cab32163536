/*
 * Exercises the scene manager's two phases: Load prepares the scenes of a configuration, and
 * Activate puts them into the world. The fixture writes three tiny scenes as assets, and the tests
 * step the world by hand to see which tasks are complete after how many frames. Scenes are counted
 * by name, so that a double load would show.
 */
#include "Engine/Scene/World.h"
#include "Scripts/Scenes/SceneManager.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

#include <ranges>

namespace {

using namespace Engine;
using Game::Scenes::SceneConfig;
using Game::Scenes::SceneManager;
using Testing::TestWorld;

std::size_t ScenesNamed(std::string_view name) {
    return std::ranges::count(World::Current().Scenes(), name, &Scene::Name);
}

class SceneManagerTest : public testing::Test {
protected:
    void SetUp() override {
        world.WriteAsset("Scenes/Arena.json", R"({"children": {"Ground": {}}})");
        world.WriteAsset("Scenes/Sky.json", R"({"children": {"Cloud": {}}})");
        world.WriteAsset("Scenes/Hud.json", R"({"children": {"Gauge": {}}})");
    }

    Ref<SceneConfig> Config(std::string_view main, std::string_view additional, std::string_view active) {
        // The additional scenes arrive as the inside of a JSON array, quotes included: "Sky" with
        // its quotes gives a list of one, and empty text gives an empty list.
        return &world.Load<SceneConfig>(fmt::format(
            R"({{"class": "SceneConfig", "MainScene": "{}", "AdditionalScenes": [{}], "ActiveScene": "{}"}})", main,
            additional, active));
    }

    // Declared before the manager, so the world is built first and outlives it.
    TestWorld world;
    SceneManager manager;
};

TEST_F(SceneManagerTest, HoldsASetBackUntilItIsActivatedAndLoadsItOnce) {
    const Ref<SceneConfig> config = Config("Arena", R"("Sky")", "Sky");
    const Task<> loading = manager.Load(config, false);
    const Task<> again = manager.Load(config, false);
    // The second call does not wait for the first: its task is complete at once, while the set is
    // still loading.
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_FALSE(loading.IsCompleted());

    world.Step(10);
    EXPECT_TRUE(loading.IsCompleted());
    // Loaded is not yet shown: until Activate is called, neither scene may appear in the world.
    EXPECT_EQ(ScenesNamed("Arena") + ScenesNamed("Sky"), 0);

    const Task<> activation = manager.Activate();
    world.Step(3);
    EXPECT_TRUE(activation.IsCompleted());
    EXPECT_EQ(ScenesNamed("Arena"), 1);
    EXPECT_EQ(ScenesNamed("Sky"), 1);
    EXPECT_EQ(World::Current().ActiveScene().Name(), "Sky");
}

TEST_F(SceneManagerTest, LeavesScenesThatAreLoadedAlreadyAsTheyAre) {
    Task<> step = manager.Load(Config("Arena", R"("Sky")", "Sky"), true);
    world.Step(10);
    ASSERT_TRUE(step.IsCompleted());
    // References to objects inside the scenes tell a kept scene from a reloaded one. A reload
    // would destroy these objects, and the check after the activation would find the references
    // empty.
    const Ref<SceneObject> ground(*World::Current().FindScene("Arena")->Roots().at(0));
    const Ref<SceneObject> cloud(*World::Current().FindScene("Sky")->Roots().at(0));

    step = manager.Load(Config("Arena", R"("Sky")", "Arena"), false);
    // Both scenes are there already, so nothing remains to wait for. The configuration differs
    // just in its active scene, which the activation still has to change.
    EXPECT_TRUE(step.IsCompleted());
    step = manager.Activate();
    world.Step();
    EXPECT_TRUE(step.IsCompleted());
    EXPECT_TRUE(ground && cloud);
    EXPECT_EQ(World::Current().ActiveScene().Name(), "Arena");

    // With no additional scene, the main one alone is waited for.
    step = manager.Load(Config("Hud", "", "Hud"), false);
    EXPECT_FALSE(step.IsCompleted());
    world.Step(10);
    EXPECT_TRUE(step.IsCompleted());
}

} // namespace
