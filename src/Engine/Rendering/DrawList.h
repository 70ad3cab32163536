#pragma once

#include "Engine/Rendering/FlatList.h"
#include "Engine/Rendering/Mesh.h"

namespace Engine {

/// Where the world is seen from.
struct Viewpoint {
    Vec3 position{0};
    Quat rotation = NO_ROTATION;
    /// From the world to clip space.
    Mat4 viewProjection{1};
};

/// One sun, and the tint of what it does not reach.
struct Lighting {
    Vec3 towardsSun{-0.42f, 0.77f, -0.48f};
    Color sun{1, 1, 1};
    Color shade{0.76f, 0.7f, 0.86f};
    /// The colour of ground shadows; its alpha is their strength.
    Color shadow{0.1f, 0.16f, 0.25f, 0.35f};
};

/// A mesh in a pose.
struct MeshDraw {
    std::shared_ptr<const Mesh> mesh;
    /// Its run of `DrawList::bones`.
    std::uint32_t firstBone = 0;
    std::uint32_t boneCount = 1;
    /// The line around the silhouette, in pixels; 0 draws none.
    float outlineWidth = 0;
    Color outlineColor;
};

/// A soft, dark ellipse that lies flat.
struct GroundShadow {
    Vec3 centre{0};
    /// Along x and z.
    Vec2 radius{1};
};

/// Everything that one frame shows, as plain data. It is drawn in the order of the members.
struct DrawList {
    IntVec2 screenSize{0};
    Color background{0, 0, 0};
    Viewpoint viewpoint;
    Lighting lighting;

    std::vector<MeshDraw> meshes;
    /// From a mesh's own space to the world.
    std::vector<Mat4> bones;
    std::vector<GroundShadow> shadows;
    /// In world space. Meshes hide these triangles; they hide nothing but each other, by their order.
    FlatList world;
    /// In pixels from the bottom left corner, over everything else.
    FlatList screen;

    /// Empties the list for the next frame and keeps its memory.
    void Clear();

    std::size_t TriangleCount() const;
    std::size_t DrawCallCount() const;
};

} // namespace Engine
