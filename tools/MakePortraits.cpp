// Renders each fighter's model into <assets>/Portraits, with rounder curves than a battle can afford. Run it after
// changing a model:
//
//     build/release/tools/make-portraits assets

#include "Desktop/Rendering/OffscreenRenderer.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RunState.h"
#include "Engine/Rendering/Model.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

using namespace Engine;

namespace {

// Models are loaded by name, Bonko1 to Bonko11 and likewise for Bomb, so each number needs its
// model.
constexpr int LEVELS = 11;
constexpr int SIDE = 512;
constexpr int DETAIL = 4;
constexpr float BORDER = 6;
constexpr Pixel BORDER_COLOR{43, 26, 61, 255};
constexpr Color TRANSPARENT{0, 0, 0, 0};

/// The square around the posed mesh, with the feet on its lower edge and room for the border.
Rect Framing(const Mesh& mesh, const Mat4& pose) {
    // The box starts inside out, so the first vertex sets both corners. A mesh without vertices
    // would leave it that way.
    Rect box{Vec2(1e9f), Vec2(-1e9f)};
    for (const MeshVertex& vertex : mesh.vertices) {
        const Vec2 point = pose * Vec4(vertex.position, 1);
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    const float side = std::max(box.Size().x, box.Size().y);
    // The border's 6 pixels and 3 to spare, in the mesh's units. As both margins widen the square,
    // each comes to 9 * 512 / 530, about 8.7 pixels, which still holds the border.
    const float margin = side * (BORDER + 3) / SIDE;
    const Vec2 corner(box.Centre().x - side / 2, box.min.y);
    return {corner - margin, corner + side + margin};
}

/// At twice the portrait's size, which smooths it once more.
DrawList Sitting(const Figure& figure) {
    // The right-hand rotation applies first: the figure turns about its height, then tilts.
    const Mat4 pose = glm::mat4_cast(EulerRotation({-15, 0, 0}) * EulerRotation({0, 197, 0}));
    // Measured with the same pose that each bone gets below, so the frame fits what is drawn.
    const Rect frame = Framing(*figure.mesh, pose);
    return {
        .screenSize = IntVec2(2 * SIDE),
        .background = TRANSPARENT,
        .viewpoint = {.position = {0, 0, -100},
                      .viewProjection =
                          glm::orthoLH_NO(frame.min.x, frame.max.x, frame.min.y, frame.max.y, -5.0f, 5.0f)},
        .lighting = {.towardsSun = Normalized({-0.4f, 0.52f, -0.75f})},
        .meshes = {{.mesh = figure.mesh, .boneCount = std::uint32_t(figure.bones.size())}},
        .bones = std::vector(figure.bones.size(), pose),
    };
}

void Stamp(FlatList& list, const Texture& image, const std::vector<Vec2>& offsets) {
    const auto firstIndex = std::uint32_t(list.indices.size());
    for (const Vec2 offset : offsets) {
        // One triangle that reaches past the screen covers all of it.
        for (const Vec2 corner : {Vec2(0, 0), Vec2(2, 0), Vec2(0, 2)}) {
            // The index is taken before the vertex is added, so it points to that vertex. Scaled
            // by 512 the corners are (0, 0), (1024, 0) and (0, 1024), and without an offset the
            // long side passes through the screen's far corner at (512, 512).
            list.indices.push_back(std::uint32_t(list.vertices.size()));
            list.vertices.push_back(
                {{corner * float(SIDE) + offset, 0}, {corner.x, 1 - corner.y}, {255, 255, 255, 255}});
        }
    }
    list.batches.push_back({std::make_shared<Texture>(image), firstIndex, std::uint32_t(offsets.size() * 3)});
}

/// The image over its own silhouette, smeared in a circle.
DrawList Bordered(const Texture& image) {
    Texture silhouette = image;
    for (Pixel& pixel : silhouette.pixels) {
        // Pixels at least half opaque take the solid border colour and the others are cleared.
        // Soft edges would add up under 36 overlapping copies.
        pixel = pixel.a > 127 ? BORDER_COLOR : Pixel();
    }
    std::vector<Vec2> circle;
    // Gives 36 offsets, each 6 pixels from the middle and about one pixel from the next.
    for (int degrees = 0; degrees < 360; degrees += 10) {
        circle.emplace_back(EulerRotation({0, 0, degrees}) * RIGHT * BORDER);
    }
    DrawList list{.screenSize = IntVec2(SIDE), .background = TRANSPARENT};
    // The silhouette goes first, so that the image covers it and just the smeared rim shows.
    Stamp(list.screen, silhouette, circle);
    Stamp(list.screen, image, {Vec2(0)});
    return list;
}

void MakePortraits(const std::filesystem::path& assets) {
    // Declared first so that it is destroyed last, after the renderer.
    const RunStateStore state;
    Resources::Current().GetFiles().SetFolders({assets});
    Desktop::OffscreenRenderer renderer;
    for (const char* type : {"Bonko", "Bomb"}) {
        for (int level = 1; level <= LEVELS; ++level) {
            const std::string name = fmt::format("{}{}", type, level);
            const Figure figure = BuildFigure(Resources::Current().Load<Model>("Models/" + name), DETAIL);
            const Texture image = renderer.Capture(Sitting(figure));
            Desktop::SavePng(renderer.Capture(Bordered(image)), assets / "Portraits" / (name + ".png"));
        }
    }
}

} // namespace

int main(int argumentCount, char** arguments) {
    if (argumentCount != 2) {
        Log::Error("Usage: make-portraits <assets folder>");
        // 2 means a wrong call, 1 below a failure during the work.
        return 2;
    }
    return Log::Guarded([&] { MakePortraits(arguments[1]); }) ? 0 : 1;
}
