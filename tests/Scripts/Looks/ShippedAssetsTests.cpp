/*
 * Starts the game on the real assets to find files that nothing reads and pictures that cannot be
 * drawn, then starts it with a broken palette to check the error's text. The first test compares
 * the names that the start has used with those found on the disk. The second overrides one asset
 * before the start, which must then fail.
 */
#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Files.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Widgets/Sprite.h"
#include "Support/Game/PlayedGame.h"

#include <gmock/gmock.h>

namespace {

using namespace Engine;

TEST(ShippedAssets, AllLoadAndTheStartReadsEachOfThem) {
    // So a document that the code asks for by name, and that the start does not read, shows here as unused.
    Testing::PlayedGame game;
    // No dialog is tapped in this test, so these stored preferences have to be enough for the
    // start to reach the main window.
    game.Data().Write("Preferences.json", R"({"cons": 1, "conscmp": 1, "ConsentSdk.Answer": "accepted"})");
    game.Boot();
    ASSERT_TRUE(game.RunUntil([] { return Testing::PlayedGame::CanTap("MainWindow/Start"); }));
    Resources& resources = Resources::Current();
    EXPECT_TRUE(resources.GetFiles().Locate("Icon.svg"));
    EXPECT_THAT(game.Log().TakeErrors(), testing::IsEmpty());

    const std::filesystem::path folder = Testing::SourceFolder() / "assets";
    // A copy, taken before the loop: the Load calls further down go through the same resources and
    // must not count as use by the game.
    const std::set<std::string> used = resources.GetFiles().Used();
    std::set<std::string> unused;
    Atlas atlas;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder);
        if (entry.is_regular_file() && !used.contains(name)) {
            unused.insert(name);
        }
        // A picture is not decoded until it is shown.
        if (name.ends_with(".svg") || name.ends_with(".png")) {
            const Atlas::Entry* rasterised = resources.Load<Sprite>(name).Rasterised(atlas, {32, 32});
            // A picture that yields no entry counts as width 0 and fails here under its name.
            EXPECT_GT(rasterised ? rasterised->size.x : 0, 0) << name;
        }
    }
    EXPECT_THAT(unused, testing::IsEmpty());
}

TEST(ShippedAssets, AWrongColourOfThePaletteIsNamedWithItsKeyAndTheFieldThatUsesIt) {
    Testing::PlayedGame game;
    Json palette = Json::Parse(Files::Read(Testing::SourceFolder() / "assets/Palette.json"));
    // Five digits follow the hash, which is no valid colour.
    palette.Set("ink", "#2d225");
    game.WriteAsset("Palette.json", palette.ToString());
    EXPECT_THAT([&] { game.Boot(); }, testing::ThrowsMessage<DataException>(testing::AllOf(
                                          testing::StartsWith("Scenes/Loading.json: "),
                                          testing::HasSubstr("Color: Palette.json: ink: expected a colour"))));
}

} // namespace
