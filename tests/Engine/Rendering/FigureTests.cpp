/*
 * Builds figures from trees of model parts and checks the resulting mesh, bones and bounds. Most
 * tests fill in ModelParts directly and pass them to BuildFigure; the last one writes model assets
 * and loads them, to check how models may refer to each other. Expected values come from geometry,
 * such as the volume of a cone, so they don't depend on how a shape is cut into triangles.
 */
#include "Engine/Assets/Resources.h"
#include "Engine/Core/Enums.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Rendering/Figure.h"
#include "Engine/Rendering/Model.h"
#include "Support/TestWorld.h"

#include <glm/geometric.hpp>
#include <gmock/gmock.h>

#include <numbers>

namespace Engine {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

ModelPart PartOf(Form form) {
    ModelPart part;
    // Assigns only the Form base and leaves the other fields at their defaults. Designated
    // initialisers can't name the fields of a base, so the tests describe a Form and convert it
    // here.
    static_cast<Form&>(part) = std::move(form);
    return part;
}

/// Right only for a closed mesh whose triangles all face outwards.
float VolumeOf(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
        // The signed volume of the tetrahedron between the origin and the triangle. Over a closed
        // mesh the parts outside the shape cancel, wherever it stands; triangles that face inwards
        // count as negative.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(Figure, SolidShapesAreClosedAndFaceOutwardsInTheMirrorToo) {
    // The volumes are for the unrounded, smooth shapes. The ring is 2 * PI² * 1 * 0.25² = PI² / 8,
    // and the tube is a cylinder of PI / 2 plus two half balls that make PI / 6.
    const std::vector<std::pair<Form, float>> cases{
        {{.shape = Shape::Ball, .size = {1, 2, 0.5f}}, PI * 4 / 3},
        {{.shape = Shape::Cone}, PI * 2 / 3},
        {{.shape = Shape::Cylinder}, PI * 2},
        {{.shape = Shape::Box, .size = {1, 2, 0.5f}, .radius = 0.05f}, 8},
        {{.shape = Shape::Ring, .radius = 0.25f}, PI * PI / 8},
        {{.shape = Shape::Lathe, .sharp = true, .points = {{0, -1}, {1, 0}, {0, 1}}}, PI * 2 / 3},
        {{.shape = Shape::Tube, .path = {{0, 0, 0, 0.5f}, {0, 2, 0, 0.5f}}}, PI / 2 + PI / 6},
        {{.shape = Shape::Plate, .size = {1, 1, 0.25f}}, PI / 3},
        {{.shape = Shape::Cone, .sides = 4, .faceted = true}, 4.0f / 3},
    };
    for (const auto& [form, volume] : cases) {
        ModelPart part = PartOf(form);
        part.at = {3, 1, 2};
        part.turn = {20, 30, 40};
        part.mirror = true;
        // Turning and moving keep the volume, and the mirror image doubles it. An image left
        // inside out would cancel the original and give about 0.
        EXPECT_NEAR(VolumeOf(*BuildFigure(part, 8).mesh), 2 * volume, 0.04f * volume) << EnumName(form.shape);
    }
}

TEST(Figure, AMirroredLimbGetsItsOwnBone) {
    ModelPart arm = PartOf({.shape = Shape::Ball, .size = Vec3(0.2f)});
    arm.at = {1, 0, 0};
    arm.bone = "Arm.R";
    arm.mirror = true;
    ModelPart body;
    body.at = {0, 2, 0};
    body.bone = "Body";
    body.parts = {arm};

    const Figure figure = BuildFigure(body);

    const int left = figure.FindBone("Arm.L").value();
    EXPECT_EQ(figure.bones[left].pivot, Vec3(-1, 2, 0));
    EXPECT_EQ(figure.bones[left].parent, figure.FindBone("Body"));
    // The balls have radius 0.2 and sit at x = 1 and x = -1, so the sign of x tells the sides
    // apart.
    for (const MeshVertex& vertex : figure.mesh->vertices) {
        EXPECT_EQ(vertex.bone, figure.FindBone(vertex.position.x < 0 ? "Arm.L" : "Arm.R"));
    }
}

TEST(Figure, DropsWhatLiesInsideABallUnlessItCanMoveOut) {
    ModelPart ball = PartOf({.shape = Shape::Ball});
    const std::size_t alone = BuildFigure(ball).mesh->TriangleCount();

    ball.parts = {PartOf({.shape = Shape::Ball, .size = Vec3(0.5f)})};
    EXPECT_EQ(BuildFigure(ball).mesh->TriangleCount(), alone);

    // With a bone of its own the inner ball may be posed out of the outer one, so its triangles
    // have to stay.
    ball.parts[0].bone = "Heart";
    EXPECT_EQ(BuildFigure(ball).mesh->TriangleCount(), 2 * alone);
}

TEST(Figure, AWrappedPartFollowsTheBall) {
    ModelPart face = PartOf({.shape = Shape::Patch, .rings = 2});
    face.on = Vec2(90, 0);
    face.wrap = true;
    face.at = {0, 0, 0.1f};
    ModelPart head = PartOf({.size = Vec3(2)});
    head.parts = {face};

    const Figure figure = BuildFigure(head);

    EXPECT_NEAR(figure.max.x, 2.1f, 1e-4f);
    for (const MeshVertex& vertex : figure.mesh->vertices) {
        // The head's radius of 2 plus the offset of 0.1 gives 2.1. Since this holds for every
        // vertex, the head, which names no shape, must add none of its own.
        EXPECT_NEAR(glm::distance(vertex.position, vertex.normal * 2.1f), 0, 1e-3f);
    }
}

TEST(Figure, RefusesMoreBonesThanTheRendererHolds) {
    ModelPart root;
    // Exactly MAX_BONES named parts must already be too many.
    for (int i = 0; i < MAX_BONES; ++i) {
        root.parts.emplace_back().bone = std::to_string(i);
    }
    EXPECT_THROW(BuildFigure(root), ArgumentException);
}

TEST(Model, MayUseAnotherTwiceButNeverItself) {
    Testing::TestWorld world;
    world.WriteAsset("Leaf.json", R"({"class": "Model", "shape": "Ball"})");
    world.WriteAsset("Twig.json", R"({"class": "Model", "use": "Leaf", "parts": [{"use": "Leaf"}]})");
    world.WriteAsset("Hen.json", R"({"class": "Model", "parts": [{"use": "Egg"}]})");
    world.WriteAsset("Egg.json", R"({"class": "Model", "use": "Hen"})");

    EXPECT_NO_THROW(Resources::Current().Load<Model>("Twig").GetFigure());
    EXPECT_THAT([] { Resources::Current().Load<Model>("Hen"); },
                testing::ThrowsMessage<DataException>(testing::HasSubstr("Hen ends up using itself")));
}

} // namespace
} // namespace Engine
