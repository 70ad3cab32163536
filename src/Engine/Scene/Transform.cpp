/*
 * Keeps the poses of the hierarchy. Local position, rotation and scale are stored, while the world
 * matrix is derived from them on demand and cached. A setter that changes something marks the
 * transform and all below it stale, and the next read computes the matrix anew. The setters in
 * world space convert to the parent's space and end in the local ones.
 */
#include "Engine/Scene/Transform.h"

#include "Engine/Core/Fields.h"
#include "Engine/Scene/World.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {
namespace {

// Multiplies the scales up the chain axis by axis, ignoring rotations: 2 under a parent of 3 gives
// 6.
Vec3 WorldScale(const Transform* transform) {
    return transform ? transform->LocalScale() * WorldScale(transform->Parent()) : Vec3(1);
}

} // namespace

REGISTER_TYPE(Transform, Component);

void Transform::SetParent(Transform* parent, Keep keep) {
    if (parent == _parent) {
        return;
    }
    if (parent && parent->IsChildOf(*this)) {
        throw ArgumentException("\"{}\" cannot become a child of itself", GetSceneObject().Name());
    }
    // Read before `Move` replaces the parent, on which all three depend.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale(this);

    World& world = World::Current();
    world.Move(GetSceneObject(), parent, GetSceneObject().GetScene());
    OnParentChanged();
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under an outer scale of 2 becomes a local 3. Where an axis of the
        // outer scale is 0, no division is possible and the local scale stays.
        if (const Vec3 outer = WorldScale(parent); outer.x * outer.y * outer.z != 0) {
            SetLocalScale(scale / outer);
        }
    }
    world.Refresh(GetSceneObject());
}

void Transform::SetAsLastSibling() {
    World::Current().Move(GetSceneObject(), _parent, GetSceneObject().GetScene());
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

Transform* Transform::Find(std::string_view path) {
    if (path.empty()) {
        return this;
    }
    const std::string_view step = path.substr(0, path.find('/'));
    // For "Panel/Title" the rest is "Title"; for "Title" alone the minimum clamps 6 to 5, leaving
    // the empty path that ends the search.
    const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
    if (step == "..") {
        return _parent ? _parent->Find(rest) : nullptr;
    }
    for (Transform* child : _children) {
        if (child->GetSceneObject().Name() == step) {
            // The first child of that name decides; a later namesake is not tried if the rest
            // fails.
            return child->Find(rest);
        }
    }
    return nullptr;
}

void Transform::SetLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) != position) {
        Invalidate();
    }
}

void Transform::SetLocalRotation(Quat rotation) {
    if (std::exchange(_localRotation, rotation) != rotation) {
        Invalidate();
    }
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale) {
        Invalidate();
    }
}

Quat Transform::Rotation() const {
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    // The conjugate of a unit quaternion is its inverse.
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

void Transform::Rotate(Vec3 eulerDegrees) {
    SetLocalRotation(glm::normalize(_localRotation * EulerRotation(eulerDegrees)));
}

void Transform::LookAt(Vec3 point) {
    SetRotation(LookRotation(point - Position()));
}

const Mat4& Transform::WorldMatrix() const {
    if (_isStale) {
        const Mat4 local = PoseMatrix(_localPosition, _localRotation, _localScale);
        // Asking the parent first means that a fresh transform has no stale ancestor, on which the
        // shortcut in `Invalidate` depends.
        _worldMatrix = _parent ? _parent->WorldMatrix() * local : local;
        _isStale = false;
        ++_revision;
    }
    return _worldMatrix;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Mat4& matrix = WorldMatrix();
    // Scaled to nothing, every local point is the same world point.
    return glm::determinant(glm::mat3(matrix)) == 0 ? Vec3(0) : Vec3(glm::affineInverse(matrix) * Vec4(world, 1));
}

std::uint32_t Transform::Revision() const {
    // Brings the matrix up to date, so that a pending change is counted.
    WorldMatrix();
    return _revision;
}

void Transform::Invalidate() {
    // Everything below a stale transform is stale already.
    if (!std::exchange(_isStale, true)) {
        for (Transform* child : _children) {
            child->Invalidate();
        }
    }
}

} // namespace Engine
