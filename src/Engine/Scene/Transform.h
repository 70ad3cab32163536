#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

#include <string_view>

namespace Engine {

/// A scene object's place in the hierarchy and its pose. Every object has exactly one.
class Transform : public Component {
public:
    enum class Keep { LocalPose, WorldPose };

    Transform* Parent() const { return _parent; }
    /// Null makes it a root of its scene.
    void SetParent(Transform* parent, Keep keep = Keep::WorldPose);
    /// In drawing order. Copy the list before calling anything that may add or move a child.
    const std::vector<Transform*>& Children() const { return _children; }
    void SetAsLastSibling();
    /// Whether it is the other transform or lies below it.
    bool IsChildOf(const Transform& ancestor) const;
    /// The object at a path of names such as "Panel/Title" or "../Label", or null. The empty path is this one.
    Transform* Find(std::string_view path);

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    virtual void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    /// Turns it about its own axes.
    void Rotate(Vec3 eulerDegrees);
    void LookAt(Vec3 point);

    Vec3 Up() const { return Rotation() * UP; }
    Vec3 Forward() const { return Rotation() * FORWARD; }

    const Mat4& WorldMatrix() const;
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Changes whenever the world matrix does, for those who cache something made from it.
    std::uint32_t Revision() const;

protected:
    /// Called after `SetParent`, and on a clone's root once it stands under its parent.
    virtual void OnParentChanged() {}

private:
    friend class World;

    void Invalidate();

    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vec3 _localPosition{0};
    Quat _localRotation = NO_ROTATION;
    Vec3 _localScale{1};
    mutable Mat4 _worldMatrix{1};
    mutable std::uint32_t _revision = 0;
    mutable bool _isStale = true;
};

} // namespace Engine
