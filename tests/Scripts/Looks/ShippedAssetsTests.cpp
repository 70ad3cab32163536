#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Files.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Widgets/Sprite.h"
#include "Support/Game/PlayedGame.h"

#include <gmock/gmock.h>

namespace {

using namespace Engine;

TEST(ShippedAssets, AllLoadAndEachIsUsed) {
    // The first launch loads all that the scenes and the configs refer to. The code asks for these few by name later.
    Testing::PlayedGame game;
    game.Launch();
    Resources& resources = Resources::Current();
    for (const char* path : {"Sdk/BannerAd", "Sdk/InterstitialAd", "Sdk/RewardedAd", "Sdk/StatusPanel",
                             "Singletons/LifetimeAssetsReferencer"}) {
        resources.Load<SceneObject>(path);
    }
    EXPECT_TRUE(resources.GetFiles().Locate("Icon.svg"));
    EXPECT_THAT(game.Log().TakeErrors(), testing::IsEmpty());

    const std::filesystem::path folder = Testing::SourceFolder() / "assets";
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
            EXPECT_GT(rasterised ? rasterised->size.x : 0, 0) << name;
        }
    }
    EXPECT_THAT(unused, testing::IsEmpty());
}

TEST(ShippedAssets, AWrongColourOfThePaletteIsNamedWithItsKeyAndTheFieldThatUsesIt) {
    Testing::PlayedGame game;
    Json palette = Json::Parse(Files::Read(Testing::SourceFolder() / "assets/Palette.json"));
    palette.Set("ink", "#2d225");
    game.WriteAsset("Palette.json", palette.ToString());
    EXPECT_THAT([&] { game.Boot(); }, testing::ThrowsMessage<DataException>(testing::AllOf(
                                          testing::StartsWith("Scenes/Loading.json: "),
                                          testing::HasSubstr("Color: Palette.json: ink: expected a colour"))));
}

} // namespace
