/*
 * Builds small interfaces from JSON and checks where their rectangles lie, what is drawn for them
 * and what reaches the log. A test hands its children to Show, which puts them under one canvas
 * and steps the world; the test then changes a component, steps or draws again, and compares.
 * Bounds has two forms with different units: given a path it answers in canvas units, with the
 * origin in the centre and y upwards, and given a drawn list it answers in pixels of the screen.
 */
#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Files.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Widgets/Canvas.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Sprite.h"
#include "Engine/Widgets/Text.h"
#include "Engine/Widgets/WidgetPainter.h"
#include "Support/Folders.h"
#include "Support/Pointers.h"
#include "Support/TestWorld.h"

#include <glm/common.hpp>
#include <gmock/gmock.h>

#include <set>

namespace Engine {
namespace {

using namespace Testing;

struct CanvasTest : testing::Test {
    // Takes a JSON object that maps names to children. The doubled braces below are literal ones
    // for fmt, and the picture is written before the objects that may name it are spawned.
    void Show(std::string_view children) {
        world.WriteAsset("Panel.svg",
                         R"(<svg width="64" height="64" data-border="20"><circle cx="32" cy="32" r="32"/></svg>)");
        world.Spawn(
            fmt::format(R"({{"components": {{"RectTransform": {{}}, "Canvas": {{}}}}, "children": {}}})", children));
        world.Step();
    }

    // Two opposite corners describe the whole rectangle as long as nothing is rotated, which holds
    // for these tests.
    static Rect Bounds(std::string_view path) {
        const auto& rect = GetComponent<RectTransform>(path);
        return {rect.TransformPoint({rect.Area().min, 0}), rect.TransformPoint({rect.Area().max, 0})};
    }

    static FlatList Draw() {
        DrawList list{Screen::Size()};
        DrawScreenCanvases(list);
        return list.screen;
    }

    // Starts inside out, so that the first vertex sets both corners. An empty list leaves the
    // infinite bounds as they are, so a test for nothing drawn has to look at the vertices
    // instead.
    static Rect Bounds(const FlatList& list) {
        Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
        for (const FlatVertex& vertex : list.vertices) {
            bounds = {glm::min(bounds.min, Vec2(vertex.position)), glm::max(bounds.max, Vec2(vertex.position))};
        }
        return bounds;
    }

    TestWorld world;
};

// The canvas measures at least 1080 by 1920 units, and the side with pixels to spare gets more
// units. In the last case the height decides: 480 / 1920 is 0.25 pixels a unit, so 1280 pixels are
// 5120 units, and edge, which is half the canvas, is 2560 by 960.
TEST_F(CanvasTest, RectanglesFollowTheirAnchorsAtAnyWindowShape) {
    Show(R"({"Corner": {"components": {"RectTransform": {"anchor": "TopRight", "size": 100, "position": [-40, -20]}}},
             "Bar": {"components": {"RectTransform": {"anchor": "StretchBottom", "size": [0, 200], "margin": [10, 0, 30, 0]}},
                     "children": {"Half": {"components": {"RectTransform": {"anchorMax": [1, 0.5]}}}}}})");
    struct Case {
        IntVec2 screen;
        Vec2 edge;
    };
    for (const auto& [screen, edge] :
         {Case{{540, 960}, {540, 960}}, {{1080, 2400}, {540, 1200}}, {{1280, 480}, {2560, 960}}}) {
        Screen::SetSize(screen);
        world.Step();
        // The position runs from the canvas corner to the same corner of the rectangle. With an
        // edge of (540, 960) the rectangle spans (400, 840) to (500, 940).
        EXPECT_EQ(Bounds("Corner"), (Rect{edge - Vec2(140, 120), edge - Vec2(40, 20)}));
        // The margins take 10 units on the left and 30 on the right of the bar. Its child ends at
        // half of the bar's height of 200, hence the 100.
        EXPECT_EQ(Bounds("Half"), (Rect{{10 - edge.x, -edge.y}, {edge.x - 30, 100 - edge.y}}));
    }
}

TEST_F(CanvasTest, AWorldPositionBecomesAnAnchoredOneThatAClonePreserves) {
    Show(R"({"Coin": {"components": {"RectTransform": {"anchor": "Top", "size": 100}}}})");
    auto& coin = GetComponent<RectTransform>("Coin");
    coin.SetPosition({30, 60, 0});
    // The anchor is the middle of the top edge, 960 units above the origin, so y is 60 - 960 =
    // -900.
    EXPECT_EQ(coin.AnchoredPosition(), Vec2(30, -900));
    EXPECT_EQ(Instantiate(coin, {coin.Parent()}).Position(), Vec3(30, 60, 0));
}

TEST_F(CanvasTest, AGroupLinesUpItsActiveChildrenAndSharesWhatIsLeft) {
    Show(
        R"({"Column": {"components": {"RectTransform": {"size": [200, 500]}, "LayoutGroup": {"spacing": 10, "padding": 20}},
        "children": {"First": {"components": {"RectTransform": {"size": 100}}},
                     "Second": {"components": {"RectTransform": {"anchor": "Left", "size": 50}}},
                     "Rest": {}}}})");
    // The column spans y from 250 down to -250, and the padding leaves 230 to -230. First takes
    // 230 to 130, the spacing ends at 120, and Second takes 120 to 70. Across the column its own
    // anchor counts, which puts it at the left padding, x = -80.
    EXPECT_EQ(Bounds("Second"), (Rect{{-80, 70}, {-30, 120}}));
    // Without a size of its own, Rest gets the full inner width and the height that remains after
    // another spacing, from 60 down to -230.
    EXPECT_EQ(Bounds("Rest"), (Rect{{-80, -230}, {80, 60}}));

    GetObject("First").SetActive(false);
    GetObject("Rest").SetActive(false);
    // The group places its children anew in this step, and inactive ones take neither room nor
    // spacing.
    world.Step();
    // With nobody left to fill the column, the single child is centred along it: 50 units around
    // zero.
    EXPECT_EQ(Bounds("Second"), (Rect{{-80, -25}, {-30, 25}}));
}

TEST_F(CanvasTest, ARowGrowsWithItsTextInTheSameFrame) {
    Show(
        R"({"Row": {"components": {"RectTransform": {"size": 100}, "LayoutGroup": {"direction": "Row", "fitsContent": true}},
        "children": {"Icon": {"components": {"RectTransform": {"size": 64}}},
                     "Amount": {"components": {"RectTransform": {"size": 64}, "Text": {"fit": "Width"}}}}}})");
    auto& amount = GetComponent<Text>("Amount");
    amount.SetText("12 345 678");
    // One step has to do for both the new text and the row around it. If the row were measured
    // before its text, it would still have the old width here.
    world.Step();
    EXPECT_EQ(amount.Layout().lineCount, 1);
    // There is neither spacing nor padding, so the row is exactly the icon plus the measured text,
    // and its own size of 100 no longer counts.
    EXPECT_FLOAT_EQ(Bounds("Row").Size().x, 64 + amount.Layout().size.x);
    EXPECT_FLOAT_EQ(Bounds("Icon").min.x, Bounds("Row").min.x);
}

TEST_F(CanvasTest, ABarShowsItsShareWithTheAlphaOfAllGroupsAboveIt) {
    Show(R"({"Outer": {"components": {"AlphaGroup": {"alpha": 0.5}}, "children": {"Bar": {"components": {
        "RectTransform": {"size": [400, 80]}, "AlphaGroup": {"alpha": 0.5},
        "Image": {"sprite": "Panel.svg", "color": "#ff0000", "fillFrom": "Right"}}}}}})");
    auto& bar = GetComponent<Image>("Bar");
    bar.SetFillAmount(0.25f);
    const FlatList list = Draw();
    // The screen has half a pixel per canvas unit, so the bar covers 200 by 40 pixels around (270,
    // 480), x from 170 to 370. A quarter filled from the right is the last 50 pixels.
    EXPECT_EQ(Bounds(list), (Rect{{320, 460}, {370, 500}}));
    // The alphas multiply, 0.5 * 0.5 = 0.25, and 255 * 0.25 rounds to 64. Colours are
    // premultiplied, so red falls to 64 along with the alpha.
    EXPECT_EQ(list.vertices.at(0).color, (Pixel{64, 0, 0, 64}));

    // A share that is not a number must not reach the vertices, where it would spoil every
    // comparison of positions.
    bar.SetFillAmount(NAN);
    EXPECT_TRUE(Draw().vertices.empty());
}

TEST_F(CanvasTest, APictureCutShortIsRefusedWithItsFile) {
    for (const std::string shipped : {"Portraits/Bonko1.png", "Sprites/Cells/Default.svg"}) {
        const std::string whole = Files::Read(SourceFolder() / "assets" / shipped);
        // The copy keeps the extension, so that one round covers a PNG and the other an SVG.
        const std::string cut = "Cut" + std::filesystem::path(shipped).extension().string();
        world.WriteAsset(cut, whole.substr(0, whole.size() / 2));
        EXPECT_THAT([&] { Resources::Current().Load<Sprite>(cut); },
                    testing::ThrowsMessage<DataException>(testing::StartsWith(cut + ": The ")))
            << shipped;
        // The untouched file still loads, so the refusal above is due to the cut.
        EXPECT_EQ(Resources::Current().Load<Sprite>(shipped).Size().x > 0, true) << shipped;
    }
    // A chunk that states more than the file holds.
    std::string overwritten = Files::Read(SourceFolder() / "assets/Portraits/Bonko1.png");
    // The eight bytes of the signature are followed by the length of the first chunk, highest byte
    // first. 0x0000000d thus becomes 0x7f00000d, which is the 2130706445 of the message.
    overwritten[8] = '\x7f';
    world.WriteAsset("Overwritten.png", overwritten);
    EXPECT_THAT([&] { Resources::Current().Load<Sprite>("Overwritten.png"); },
                testing::ThrowsMessage<DataException>(testing::HasSubstr(
                    "Overwritten.png: The PNG picture is cut short or damaged: its chunk \"IHDR\" states 2130706445")));
}

TEST_F(CanvasTest, APictureThatOnlyDecodingShowsToBeBrokenIsDrawnAsNothingWithOneError) {
    // Whole chunks, but no checksums and no pixels.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x40\0\0\0\x40\x08\x06\0\0\0", 29);
    // Explicit lengths keep the zero bytes, at which a plain literal would end.
    png += std::string(4, '\0') + std::string("\0\0\0\0IEND\xae\x42\x60\x82", 12);
    world.WriteAsset("Undecodable.png", png);
    Show(R"({"Icon": {"components": {"RectTransform": {"size": 64}, "Image": {"sprite": "Undecodable.png"}}},
             "Frame": {"components": {"RectTransform": {"size": 300}, "Image": {"sprite": "Panel.svg"}}}})");
    // The broken icon has no part in this number, which is that of the frame's picture alone if
    // the later draws are to match it.
    const std::size_t framed = Draw().vertices.size();
    for (int frame = 0; frame < 20; ++frame) {
        // The icon is drawn at another size in each round, so a failure remembered for one size
        // only would be reported again and again.
        GetObject("Icon").GetTransform().SetLocalScale(Vec3(1 + 0.1f * static_cast<float>(frame)));
        world.Step();
        EXPECT_EQ(Draw().vertices.size(), framed);
    }
    const std::vector<std::string> errors = world.Log().TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("Undecodable.png cannot be decoded, and is drawn as nothing"));
}

TEST_F(CanvasTest, AWindowOfManyPicturesOfDifferentSizesIsDrawnWithinTheAtlasBounds) {
    world.WriteAsset("Round.svg", R"(<svg width="64" height="64"><circle cx="32" cy="32" r="32"/></svg>)");
    std::string pictures;
    // Each picture has its own size, from 900 to 1377 units, so none can reuse the bitmap of
    // another although they share one file.
    for (int i = 0; i < 160; ++i) {
        pictures += fmt::format(R"({}"P{}": {{"components": {{"RectTransform": {{"size": {}}}, "Image": {{"sprite": )"
                                R"("Round.svg"}}}}}})",
                                i ? "," : "", i, 900 + 3 * i);
    }
    Show(fmt::format("{{{}}}", pictures));
    for (int frame = 0; frame < 3; ++frame) {
        std::set<const Texture*> pages;
        std::size_t held = 0;
        const FlatList list = Draw();
        EXPECT_LT(list.vertices.size(), 160 * 4) << "a picture that waits is not drawn yet";
        for (const FlatBatch& batch : list.batches) {
            // Several batches may draw from one page, so the set lets its area count once.
            if (batch.texture && pages.insert(batch.texture.get()).second) {
                held += std::size_t(batch.texture->size.x) * batch.texture->size.y;
            }
        }
        EXPECT_LE(held, 2 * Atlas::MOST_PIXELS) << frame;
        // The lower bound rules out passing by drawing next to nothing.
        EXPECT_GT(held, Atlas::MOST_PIXELS / 2) << frame;
        world.Step();
    }
    // Three frames were drawn, yet the warning appears once.
    EXPECT_THAT(world.Log().Take(LogType::Warning),
                testing::ElementsAre(testing::HasSubstr("more pictures than a frame can rasterise")));
}

TEST_F(CanvasTest, AWindowIsOneDrawCallAndIsNotRasterisedInEveryFrameOfAScaleTween) {
    Show(R"({"Window": {"components": {"RectTransform": {"size": 600}, "Image": {"sprite": "Panel.svg"}}, "children": {
        "Title": {"components": {"Text": {"text": "Victory ชนะ", "outlineWidth": 4}, "Shadow": {}}},
        "Veil": {"components": {"Image": {"color": "#00000040"}}}}}})");
    const FlatList list = Draw();
    // The picture, the glyphs with their outline and shadow, and the plain colour of the veil must
    // all come from one texture, as another texture would need another batch.
    ASSERT_EQ(list.batches.size(), 1u);

    const std::uint32_t revision = list.batches[0].texture->revision;
    for (int frame = 0; frame < 40; ++frame) {
        GetObject("Window").GetTransform().SetLocalScale(Vec3(0.8f + 0.01f * static_cast<float>(frame)));
        Draw();
    }
    // The list holds on to the page of the first draw, so this reads how often that page changed.
    // Forty scales from 0.8 to 1.19 may cost it one change at most.
    EXPECT_LE(list.batches[0].texture->revision, revision + 1);
}

TEST_F(CanvasTest, AMotionPlaysFromTheRestingPlaceInRealTimeWheneverItIsEnabled) {
    // Game time stands still, so whatever moves below does so in real time.
    world.SetTimeScale(0);
    Show(R"({"Coin": {"scale": 2, "components": {
        "RectTransform": {"size": 10, "position": [100, 0]},
        "WidgetMotion": {"delay": 1, "track": {
            "linear": true, "move": [[0, 0, 0, 0], [2, 0, 80, 0]], "scale": [[0, 0, 0, 1], [2, 1, 1, 1]]}}}}})");
    SceneObject& coin = GetObject("Coin");
    for (int run = 0; run < 2; ++run) {
        world.RunFor(0.9f);
        // During the delay the first key already applies, and its scale is zero.
        EXPECT_EQ(Bounds("Coin").Size(), Vec2(0));
        world.RunFor(1.1f);
        // After 2 seconds in all, the track is 1 second in and halfway up its 80 units.
        EXPECT_NEAR(Bounds("Coin").Centre().y, 40, 1);
        world.RunFor(2);
        // The track's scale of 1 multiplies the coin's own 2, so a size of 10 covers 20 units
        // around (100, 80).
        EXPECT_EQ(Bounds("Coin").min, Vec2(90, 70));
        coin.SetActive(false);
        // The second run must start from (100, 0) again. Taking the place where the first one
        // ended would add another 80 units.
        coin.SetActive(true);
    }
}

TEST_F(CanvasTest, AnOutlineWidensTheSpacesOfItsText) {
    Show(R"({"Plain": {"components": {"Text": {"text": "A B C"}}},
             "Outlined": {"components": {"Text": {"text": "A B C", "outlineWidth": 5}}}})");
    // The text has two spaces, and each grows by the outline's width of 5.
    EXPECT_NEAR(GetComponent<Text>("Outlined").Layout().size.x - GetComponent<Text>("Plain").Layout().size.x, 10, 0.01);
}

} // namespace
} // namespace Engine
