#pragma once

#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/ModelPart.h"

namespace Engine {

/// A joint of a figure. It turns about the model's own axes, so that one clip fits many models.
struct Bone {
    std::string name;
    /// Always an earlier bone.
    int parent = 0;
    Vec3 pivot{0};
};

/// How far a bone is from where it rests.
struct BonePose {
    Vec3 move{0};
    Vec3 turn{0};
    Vec3 scale{1};
};

/// A model's parts, merged into one mesh.
struct Figure {
    std::shared_ptr<const Mesh> mesh;
    /// Bone 0 has no name and stands for the model itself.
    std::vector<Bone> bones;
    std::vector<GroundShadow> shadows;
    /// The box around the mesh at rest.
    Vec3 min{0}, max{0};

    std::optional<int> FindBone(std::string_view name) const;
};

/// The most points that a model's figure may have at the detail that the game draws, and the most parts that may be
/// placed in it. No fighter has 3,000 points or 200 parts.
inline constexpr std::uint64_t MOST_FIGURE_POINTS = 200'000;
inline constexpr std::uint64_t MOST_PLACED_PARTS = 5'000;

/// Throws `DataException` if the figure of the model would have more points or parts than these, which it finds out
/// without building it: copies within copies multiply.
void CheckFigureSize(const ModelPart& root);

/// Leaves out the triangles that lie within a ball of the same bone. Throws `ArgumentException` for too many bones.
Figure BuildFigure(const ModelPart& root, int detail = 1);

} // namespace Engine
