/*
 * Puts a posed model into the frame's draw list. `OnCreate` makes room for one pose per bone;
 * `Draw` then tips the object's matrix by `lean`, stops if the widened box is out of view, and
 * otherwise adds a mesh entry, the bones' matrices and the ground shadows.
 */
#include "Engine/Rendering/MeshRenderer.h"

#include "Engine/Core/Fields.h"
#include "Engine/Rendering/Outline.h"
#include "Engine/Scene/SceneObject.h"

#include <glm/gtc/matrix_access.hpp>

#include <algorithm>
#include <array>

namespace Engine {
namespace {

/// Just clear of the ground.
constexpr float SHADOW_HEIGHT = 0.015f;

/// How far a pose or a shadow may reach beyond the box of the resting mesh.
constexpr float SWAY = 0.5f;

// Each `edge` is a side plane of the view, taken back into model space. The box is out only if it
// lies wholly beyond one of them, so a box near a corner of the view may pass unseen.
bool IsInView(const Figure& figure, const Mat4& toClip) {
    const Vec4 centre((figure.min + figure.max) / 2.0f, 1);
    const Vec3 half = (figure.max - figure.min) / 2.0f + SWAY;
    const Vec4 x = glm::row(toClip, 0);
    const Vec4 y = glm::row(toClip, 1);
    const Vec4 w = glm::row(toClip, 3);
    return std::ranges::all_of(std::array{w + x, w - x, w + y, w - y}, [&](Vec4 edge) {
        return glm::dot(edge, centre) + glm::dot(glm::abs(Vec3(edge)), half) >= 0;
    });
}

} // namespace

REGISTER_TYPE(MeshRenderer, Behaviour);

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Required("model", &MeshRenderer::model);
    fields.Add("lean", &MeshRenderer::lean);
}

void MeshRenderer::OnCreate() {
    _outline = GetComponent<Outline>();
    _pose.resize(model->GetFigure().bones.size());
}

void MeshRenderer::Draw(DrawList& list) const {
    // The model is missing or faulty, which was logged on creation.
    if (_pose.empty()) {
        return;
    }
    const Figure& figure = model->GetFigure();
    const Mat4 toWorld = LeaningPose();
    if (!IsInView(figure, list.viewpoint.viewProjection * toWorld)) {
        return;
    }

    // `firstBone` is the length of the shared list before `AddBones` appends to it, so this entry
    // has to come first.
    list.meshes.push_back({.mesh = figure.mesh,
                           .firstBone = std::uint32_t(list.bones.size()),
                           .boneCount = std::uint32_t(_pose.size()),
                           .outlineWidth = _outline ? _outline->ShownWidth() : 0,
                           .outlineColor = _outline ? _outline->GetColor() : Color()});
    AddBones(list.bones, toWorld);

    const float scale = glm::length(toWorld[0]);
    for (const auto& [centre, radius] : figure.shadows) {
        const Vec3 above = toWorld * Vec4(centre, 1);
        list.shadows.push_back({{above.x, SHADOW_HEIGHT, above.z}, radius * scale});
    }
}

Mat4 MeshRenderer::LeaningPose() const {
    const Mat4& upright = GetTransform().WorldMatrix();
    Mat4 pose = PoseMatrix(Vec3(0), EulerRotation({lean, 0, 0}), Vec3(1)) * upright;
    // About its middle, so that it stays over its place.
    const Vec4 middle(0, model->GetFigure().max.y / 2, 0, 1);
    // Both products have w 1, so the shift has w 0 and the matrix stays a plain placement.
    pose[3] += upright * middle - pose * middle;
    return pose;
}

void MeshRenderer::AddBones(std::vector<Mat4>& matrices, const Mat4& toWorld) const {
    const std::vector<Bone>& bones = model->GetFigure().bones;
    const std::size_t first = matrices.size();
    matrices.push_back(toWorld);
    for (std::size_t i = 1; i < bones.size(); ++i) {
        const auto& [move, turn, scale] = _pose[i];
        Mat4 local = PoseMatrix(Vec3(0), turn == Vec3(0) ? NO_ROTATION : EulerRotation(turn), scale);
        // Turns and scales about the pivot: with the pivot at y 2, scale 2 and no move, the shift
        // is 2 - 4 = -2, and the pivot stays at 2.
        local[3] = Vec4(bones[i].pivot + move - Vec3(local * Vec4(bones[i].pivot, 0)), 1);
        // `parent` counts from this model's first matrix, not from the start of the list. The
        // parent is an earlier bone, so its matrix is already there.
        matrices.push_back(matrices[first + bones[i].parent] * local);
    }
}

} // namespace Engine
