/*
 * Draws small scenes with the OpenGL renderer and checks single pixels of the result. The fixture
 * keeps one draw list, which a test fills with balls and flat sheets, captures with `Draw` and
 * reads with `At`. The last two tests draw into a window's own framebuffer instead, where the
 * window has to exist before the renderer because it brings the OpenGL context.
 */
#include "Desktop/Rendering/GlRenderer.h"
#include "Desktop/Rendering/OffscreenRenderer.h"
#include "Desktop/Window.h"
#include "Engine/Rendering/Figure.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <gtest/gtest.h>

#include <algorithm>

namespace Desktop {
namespace {

using namespace Engine;

constexpr Pixel WHITE{255, 255, 255, 255};
constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel GREEN{0, 255, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};

/// A blue screen of 100 by 100 pixels, where a world unit is a pixel too.
class GlRendererTest : public testing::Test {
protected:
    GlRendererTest() {
        list.screenSize = {100, 100};
        list.background = {0, 0, 1};
        list.viewpoint.position = {50, 50, -5000};
        // Left-handed, so of two things the one with the smaller z is nearer and hides the other.
        list.viewpoint.viewProjection = glm::orthoLH_NO(0.0f, 100.0f, 0.0f, 100.0f, -100.0f, 100.0f);
    }

    // A glow of 1 shows the colour untouched by light, which tests for exact colours rely on. The
    // returned reference points into the list's vector, so use it before adding another ball.
    MeshDraw& AddBall(Vec3 centre, float radius, Color color, float glow) {
        ModelPart ball;
        ball.shape = Shape::Ball;
        ball.color = color;
        ball.glow = glow;
        ball.ink = 0;
        ball.bone = "Body";
        // Each ball brings two bones of its own, the identity and one that carries its place and
        // size, and its mesh refers to them by this first index.
        const auto firstBone = std::uint32_t(list.bones.size());
        list.bones.insert(list.bones.end(), {Mat4(1), PoseMatrix(centre, NO_ROTATION, Vec3(radius))});
        return list.meshes.emplace_back(MeshDraw{BuildFigure(ball, 4).mesh, firstBone, 2});
    }

    // One triangle that reaches beyond the screen and so covers all of it. Its texture coordinates
    // run from 0 at the top left to 1 at the right and bottom edges.
    static FlatBatch& AddSheet(FlatList& flats, float z, Pixel color) {
        // Serves as the first vertex and the first index alike, which is right only while the list
        // holds nothing but sheets, as each adds three of both.
        const auto first = std::uint32_t(flats.vertices.size());
        flats.vertices.insert(
            flats.vertices.end(),
            {{{0, 100, z}, {0, 0}, color}, {{200, 100, z}, {2, 0}, color}, {{0, -100, z}, {0, 2}, color}});
        flats.indices.insert(flats.indices.end(), {first, first + 1, first + 2});
        return flats.batches.emplace_back(FlatBatch{.firstIndex = first, .indexCount = 3});
    }

    void Draw() { image = renderer.Capture(list); }
    // The image's rows start at the top while `y` counts from the bottom, so `At(50, 95)` reads
    // row 4.
    Pixel At(int x, int y) const { return image.pixels[(image.size.y - 1 - y) * image.size.x + x]; }

    OffscreenRenderer renderer;
    DrawList list;
    Texture image;
};

TEST_F(GlRendererTest, LightsAMeshFromTheSunsSideAndSmoothsItsEdge) {
    list.lighting.towardsSun = RIGHT;
    AddBall({50, 50, 0}, 40, {0.8f, 0, 0}, 0);
    Draw();

    EXPECT_GT(At(80, 50).r, At(20, 50).r + 40);
    EXPECT_EQ(At(5, 5), BLUE);
    // Pixels with both red and blue in them exist only where the ball's edge is blended with the
    // background.
    EXPECT_GT(std::ranges::count_if(image.pixels, [](Pixel pixel) { return pixel.r > 20 && pixel.b > 20; }), 100);
}

TEST_F(GlRendererTest, MeshesHideWhatIsBehindThemButNotTheScreenList) {
    AddBall({30, 50, -20}, 20, {1, 0, 0}, 1);
    AddBall({50, 50, 20}, 20, {0, 1, 0}, 1);
    AddSheet(list.world, 50, WHITE);
    // The colour is already multiplied by its alpha. Over red it leaves 255 * (1 - 128 / 255) =
    // 127 of the red and adds its full 128 of blue. The clip starts at y = 60, so the checks at y
    // = 50 are not tinted.
    AddSheet(list.screen, 0, {0, 0, 128, 128}).clip = Rect{{0, 60}, {100, 100}};
    Draw();

    // Both balls cover this point. The red one was added first and still wins, being nearer.
    EXPECT_EQ(At(40, 50), RED);
    EXPECT_EQ(At(60, 50), GREEN);
    EXPECT_EQ(At(90, 50), WHITE);
    EXPECT_EQ(At(30, 65), (Pixel{127, 0, 128, 255}));
}

TEST_F(GlRendererTest, AnOutlineIsAsWideAsAskedAndLeavesItsMeshFree) {
    AddBall({50, 50, 0}, 20, {1, 0, 0}, 1).outlineWidth = 6;
    AddSheet(list.world, 50, GREEN);
    Draw();

    // The ball ends at x = 70 and its outline at 76, so 68, 71 and 77 fall on the mesh, the
    // outline and the sheet behind.
    EXPECT_EQ(At(68, 50), RED);
    EXPECT_EQ(At(71, 50), WHITE);
    EXPECT_EQ(At(50, 25), WHITE);
    EXPECT_EQ(At(77, 50), GREEN);
}

TEST_F(GlRendererTest, AShadowFadesTowardsItsRim) {
    // Turns the view to look down on the ground, so that the world's z runs up the screen.
    list.viewpoint.viewProjection *= PoseMatrix(Vec3(0), EulerRotation({-90, 0, 0}), Vec3(1));
    list.lighting.shadow = {0, 0, 0, 0.5f};
    AddBall(Vec3(0), 1, {}, 1);
    list.shadows.push_back({.centre = {50, 0, 50}, .radius = {40, 20}});
    Draw();

    // Half of the background's 255 is left in the middle. At x = 84, near the rim at 90, the
    // shadow is weaker, and y = 75 lies beyond its radius of 20.
    EXPECT_NEAR(At(50, 50).b, 128, 1);
    EXPECT_NEAR(At(84, 50).b, 195, 30);
    EXPECT_EQ(At(50, 75), BLUE);
}

TEST_F(GlRendererTest, FollowsATexturesRevisions) {
    const auto texture = std::make_shared<Texture>(Texture{.size = {1, 2}, .pixels = {RED, GREEN}});
    AddSheet(list.screen, 0, WHITE).texture = texture;
    const auto shown = [&] {
        Draw();
        // One pixel from the texture's first row and one from its second, in the order of
        // `pixels`.
        return std::vector{At(50, 95), At(50, 5)};
    };
    EXPECT_EQ(shown(), texture->pixels);

    *texture = {.size = {1, 2}, .pixels = {RED, WHITE}, .revision = 1, .changedRows = {1, 2}};
    EXPECT_EQ(shown(), texture->pixels);

    *texture = {.size = {1, 2}, .pixels = {GREEN, RED}, .revision = 3, .changedRows = {1, 2}};
    // Only the second row is named as changed, but the first went from red to green as well. Since
    // revision 2 was missed, the named rows are not enough and the whole texture has to be taken.
    EXPECT_EQ(shown(), texture->pixels) << "after a revision that was never drawn";

    // First seen at its first revision, whose changed rows are all that is shown.
    const auto page = std::make_shared<Texture>(
        Texture{.size = {1, 2}, .pixels = {Pixel{}, RED}, .revision = 1, .changedRows = {1, 2}});
    list.screen.batches.back().texture = page;
    Draw();
    EXPECT_EQ(At(50, 5), RED);

    // Holding only its top row, the rest being blank and never shown.
    list.screen.batches.back().texture = std::make_shared<Texture>(Texture{.size = {1, 2}, .pixels = {GREEN}});
    // There is one pixel for a size of two rows, so the renderer must not read a second row from
    // it.
    Draw();
    EXPECT_EQ(At(50, 95), GREEN);
}

TEST(GlRenderer, TheWorldReachesAWindowsOwnFramebuffer) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const Window window("Test");
    DrawList list{.screenSize = window.PixelSize()};
    // A triangle larger than the view, so that whichever pixel is read belongs to it.
    list.world.AddFan(std::vector<Vec3>{{-1, -1, 0}, {3, -1, 0}, {-1, 3, 0}}, {1, 0, 0});

    GlRenderer().Draw(list);

    Pixel pixel;
    glReadPixels(10, 10, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    EXPECT_EQ(pixel, RED);
}

TEST(GlRenderer, AWorldPreparedAheadIsDrawnAsIfItWereNot) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const Window window("Test");
    const IntVec2 size = window.PixelSize();
    DrawList list{.screenSize = size, .background = {0, 0, 1}};
    list.viewpoint.viewProjection = glm::orthoLH_NO(0.0f, float(size.x), 0.0f, float(size.y), -100.0f, 100.0f);
    ModelPart ball;
    ball.shape = Shape::Ball;
    ball.color = {1, 0, 0};
    ball.bone = "Body";
    const Vec3 centre(Vec2(size) / 2.0f, 0);
    list.bones = {Mat4(1), PoseMatrix(centre, NO_ROTATION, Vec3(40))};
    list.meshes = {{BuildFigure(ball, 4).mesh, 0, 2, 3, {0, 1, 0}}};
    list.shadows = {{.centre = centre, .radius = Vec2(60)}};
    list.world.AddFan(std::vector<Vec3>{{0, 0, 50}, {80, 0, 50}, {0, 80, 50}}, {1, 1, 0, 0.5f});
    list.screen.AddFan(std::vector<Vec3>{{0, 0, 0}, {20, 0, 0}, {0, 20, 0}}, {1, 1, 1});

    const auto drawn = [&](bool preparedAhead) {
        // A fresh renderer each time, so that nothing prepared in one run carries over to the
        // other.
        GlRenderer renderer;
        int pieces = 0;
        // Each call prepares one piece and returns false when none is left; the test expects two.
        while (preparedAhead && renderer.PrepareWorld(size)) {
            ++pieces;
        }
        EXPECT_EQ(pieces, preparedAhead ? 2 : 0);
        renderer.Draw(list);
        std::vector<Pixel> pixels(std::size_t(size.x) * size.y);
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    };
    const std::vector<Pixel> plain = drawn(false);
    // Makes sure that the comparison below is not between two pictures that both lack the outline.
    EXPECT_GT(std::ranges::count(plain, GREEN), 100) << "the outline is drawn";
    // Compared inside `EXPECT_TRUE`, so a failure does not print the pixels.
    EXPECT_TRUE(drawn(true) == plain);
}

} // namespace
} // namespace Desktop
