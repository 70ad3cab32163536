/*
 * Spawns small scenes from JSON, takes a screenshot and compares single pixels with exact colours,
 * so a shift of one pixel at a checked edge fails the test. Assets have to be written before the
 * scene that names them is spawned. The expected positions put the centre of the image at (270,
 * 480) and make one unit of a screen canvas half a pixel.
 */
#include "Engine/Scene/World.h"
#include "Engine/Widgets/Text.h"
#include "Support/Pointers.h"
#include "Support/Screenshots.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Desktop {
namespace {

using namespace Engine;
using namespace Testing;

constexpr Pixel BLACK{0, 0, 0, 255};
constexpr Pixel WHITE{255, 255, 255, 255};
constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel GREEN{0, 255, 0, 255};

struct WidgetRenderingTest : testing::Test {
    WidgetRenderingTest() {
        // The green rectangle leaves ten units of red along the top and the right only, so a
        // flipped or turned image shows green where a test looks for red.
        world.WriteAsset("Frame.svg", R"(<svg width="60" height="60" data-border="20">
            <rect width="60" height="60" fill="#f00"/><rect y="10" width="50" height="50" fill="#0f0"/></svg>)");
    }

    /// Counted from the bottom left, as screen positions are.
    static Pixel At(const Texture& image, int x, int y) {
        // Rows are stored from the top, so y is turned round: in an image 960 high, y = 580 reads
        // row 379. Nothing checks the range, so x and y must lie inside the image.
        return image.pixels[(image.size.y - 1 - y) * image.size.x + x];
    }

    // Declared before the screenshots, so it is built first and destroyed last.
    TestWorld world;
    Screenshots screenshots;
};

TEST_F(WidgetRenderingTest, ASlicedPanelKeepsItsEdgeSharpAndTheRightWayUp) {
    world.Spawn(R"({"components": {"RectTransform": {}, "Canvas": {}}, "children": {
        "Panel": {"components": {"RectTransform": {"size": [800, 400]}, "Image": {"sprite": "Frame.svg"}}}}})");
    const Texture image = screenshots.Take();
    // The panel covers y from 380 to 579. Its red strip lies within the border of 20 units, so it
    // keeps its 10 units, or 5 pixels, from 575 to 579. Stretched with the panel it would be about
    // 33 pixels high.
    EXPECT_EQ(At(image, 270, 580), BLACK);
    EXPECT_EQ(At(image, 270, 575), RED);
    EXPECT_EQ(At(image, 270, 574), GREEN);
    EXPECT_EQ(At(image, 465, 380), RED);
    EXPECT_EQ(At(image, 464, 380), GREEN);
}

TEST_F(WidgetRenderingTest, ALargePngIsAveragedDownAndKeepsItsShape) {
    Texture stripes{{300, 150}};
    for (int i = 0; i < 300 * 150; ++i) {
        // 300 is a multiple of 3, so red falls on the same columns in each row and the stripes
        // stand upright.
        stripes.pixels.push_back(i % 3 == 0 ? RED : GREEN);
    }
    const TemporaryFolder folder;
    SavePng(stripes, folder.Path() / "Stripes.png");
    world.WriteAsset("Stripes.png", folder.Read("Stripes.png"));
    world.Spawn(R"({"components": {"RectTransform": {}, "Canvas": {}}, "children": {"Portrait": {"components": {
        "RectTransform": {"size": 200}, "Image": {"sprite": "Stripes.png", "preserveAspect": true}}}}})");
    const Texture image = screenshots.Take();
    // 300 columns shrink to 100, so each pixel averages one red and two green: 255 / 3 = 85 and 2
    // * 255 / 3 = 170. The 2:1 shape fills only 50 rows of the square, 455 to 504.
    EXPECT_EQ(At(image, 270, 504), (Pixel{85, 170, 0, 255}));
    EXPECT_EQ(At(image, 270, 505), BLACK);
}

TEST_F(WidgetRenderingTest, LettersThatFirstAppearInALaterFrameAreDrawnWithTheirOutline) {
    world.Spawn(R"({"components": {"RectTransform": {}, "Canvas": {},
        "Text": {"text": ".", "fontSize": 300, "outlineWidth": 12, "outlineColor": "#ff0000"}}})");
    const Texture before = screenshots.Take();
    World::Current().FindComponent<Text>()->SetText("WW");
    const Texture after = screenshots.Take();
    // Only exact matches count, so blended edge pixels are left out. White shows that the letters
    // were filled, red that they got their outline.
    for (const Pixel color : {WHITE, RED}) {
        EXPECT_GT(std::ranges::count(after.pixels, color), std::ranges::count(before.pixels, color) * 5);
    }
}

TEST_F(WidgetRenderingTest, WorldCanvasesShareADrawCallAndTheNearerIsOnTop) {
    world.Spawn(R"({"components": {"Camera": {}}, "children": {
        "Near": {"position": [0, 0, 9], "scale": 0.01,
                 "components": {"RectTransform": {"size": 50}, "Canvas": {"worldSpace": true}, "Image": {}}},
        "Far": {"position": [0, 0, 10], "scale": 0.01,
                "components": {"RectTransform": {"size": 100}, "Canvas": {"worldSpace": true}, "Image": {"color": "#ff0000"}}},
        "Cell": {"position": [0, 0, 11], "components": {"SpriteRenderer": {"sprite": "Frame.svg", "size": 4}}}}})");
    world.Step();
    const Texture image = screenshots.Take();
    // Near is listed before Far, so painting in the order of the scene would leave red at the
    // centre.
    EXPECT_EQ(At(image, 270, 480), WHITE);
    EXPECT_EQ(At(image, 300, 480), RED);
    EXPECT_EQ(At(image, 330, 480), GREEN);
    // The sprite is too large for the atlas page that the canvases draw from.
    EXPECT_EQ(BuildDrawList().world.batches.size(), 2u);
}

} // namespace
} // namespace Desktop
