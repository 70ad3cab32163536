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

/// Leaves out the triangles that lie within a ball of the same bone. Throws `ArgumentException` for too many bones.
Figure BuildFigure(const ModelPart& root, int detail = 1);

} // namespace Engine
