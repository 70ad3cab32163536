/*
 * Checks what BuildDrawList collects from the scene for a frame, and how Camera maps between world
 * and screen. The tests spawn objects in a TestWorld, change their pose, position or components,
 * and build the list again to see the effect. Removal of objects and debug lines shows only after
 * world.Step(), so the order of stepping and building matters.
 */
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/DebugLines.h"
#include "Engine/Rendering/Frame.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Outline.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Scene/SceneObject.h"
#include "Support/TestWorld.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace Engine {
namespace {

constexpr std::string_view DOLL = R"({"position": [0, 3, 20], "scale": 2, "components": {
    "Outline": {"enabled": false, "width": 3},
    "MeshRenderer": {"model": {"class": "Model", "bone": "Body", "parts": [
        {"shape": "Ball", "bone": "Head", "at": [0, 1, 0]}, {"shape": "Shadow", "size": 0.5}]}}}})";

TEST(Camera, KeepsTheFieldInViewAndPicksItAtAnyScreenShape) {
    Testing::TestWorld world;
    world.Spawn(R"({"extends": "Looks/Camera"})");
    const Camera& camera = *Camera::Main();
    for (const IntVec2 size : {IntVec2(540, 960), {1080, 2400}, {1280, 720}, {200, 1200}, {3000, 300}}) {
        // The same camera is used for all sizes, so it has to adapt to each change of the screen.
        Screen::SetSize(size);
        for (const Vec3 corner : {Vec3(-4.5f, 0, -5), {4.5f, 0, -5}, {-4.5f, 2, 5}, {4.5f, 2, 5}}) {
            const Vec2 point = camera.WorldToScreenPoint(corner);
            EXPECT_TRUE((Rect{Vec2(0), size}.Contains(point))) << size.x << " by " << size.y;
            // The left half of the field must appear on the left half of the screen, so the
            // picture isn't mirrored.
            EXPECT_EQ(point.x * 2 < float(size.x), corner.x < 0);

            const Ray ray = camera.ScreenPointToRay(point);
            // Going to the screen and back must give a ray through the same corner.
            EXPECT_LT(glm::distance(ray.direction, Normalized(corner - ray.origin)), 1e-4f);
        }
    }
}

TEST(Frame, PosesBonesAboutTheirPivotsAndKeepsShadowsOnTheGround) {
    Testing::TestWorld world;
    world.Add<Camera>();
    auto& pose = world.Spawn(DOLL).RequireComponent<MeshRenderer>().Pose();
    pose[1].move = {1, 0, 0};
    pose[2].turn = {90, 0, 0};

    const DrawList& list = BuildDrawList();

    // The crown starts 1 above the head's pivot at y = 1. The turn lays it forward to (0, 1, 1),
    // the body's move makes that (1, 1, 1), and scale 2 with position (0, 3, 20) gives (2, 5, 22).
    const Vec3 crown = list.bones.at(2) * Vec4(0, 2, 0, 1);
    EXPECT_LT(glm::distance(crown, Vec3(2, 5, 22)), 1e-4f);
    // The shadow neither rises with the doll to y = 3 nor follows the body's move. Its radius is
    // 0.5 times the scale of 2.
    EXPECT_LT(glm::distance(list.shadows.at(0).centre, Vec3(0, 0, 20)), 0.05f);
    EXPECT_EQ(list.shadows.at(0).radius, Vec2(1));
}

TEST(Frame, HoldsOnlyWhatIsEnabledAndInView) {
    Testing::TestWorld world;
    world.Add<Camera>();
    SceneObject& doll = world.Spawn(DOLL);
    EXPECT_EQ(BuildDrawList().meshes.at(0).outlineWidth, 0);

    doll.RequireComponent<Outline>().SetEnabled(true);
    EXPECT_EQ(BuildDrawList().meshes.at(0).outlineWidth, 3);

    doll.GetTransform().SetPosition({8, 0, 20});
    EXPECT_EQ(BuildDrawList().meshes.size(), 1) << "half in view";
    doll.GetTransform().SetPosition({16, 0, 20});
    EXPECT_EQ(BuildDrawList().meshes.size(), 0);

    doll.GetTransform().SetPosition({0, 0, 20});
    Destroy(doll);
    world.Step();
    EXPECT_EQ(BuildDrawList().DrawCallCount(), 0);
}

TEST(Frame, ADebugLineLastsOneFrame) {
    Testing::TestWorld world;
    world.Add<Camera>();
    DebugLines::Add({0, 0, 5}, {1, 0, 5}, {1, 0, 0});
    // One line is drawn as two triangles.
    EXPECT_EQ(BuildDrawList().TriangleCount(), 2);
    world.Step();
    EXPECT_EQ(BuildDrawList().TriangleCount(), 0);
}

} // namespace
} // namespace Engine
