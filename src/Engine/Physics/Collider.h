#pragma once

#include "Engine/Physics/Volume.h"
#include "Engine/Scene/Component.h"

#include <limits>

namespace Engine {

class Collider;

inline constexpr float UNLIMITED_DISTANCE = std::numeric_limits<float>::infinity();

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    float distance;
};

/// Gives its object a shape, on the object's layer. Queries see it where its transform is at that moment.
class Collider : public Behaviour {
public:
    static void Describe(Fields<Collider>& fields);

    /// A ray that starts inside hits where it starts.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = UNLIMITED_DISTANCE);

    Volume WorldVolume() const;
    /// Whether it lies in the x-y plane, where it meets only 2D colliders and queries.
    virtual bool IsFlat() const { return false; }
    /// Bodies pass through one that is not solid; queries find it all the same.
    bool IsSolid() const { return solid; }

private:
    void OnEnable() override;
    void OnDisable() override;

    /// The shape and size under that world scale.
    virtual Volume Scaled(Vec3 scale) const = 0;

    Vec3 centre{0};
    bool solid = true;
};

class BoxCollider final : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

private:
    Volume Scaled(Vec3 scale) const override;

    Vec3 size{1};
};

class SphereCollider final : public Collider {
public:
    static void Describe(Fields<SphereCollider>& fields);

private:
    Volume Scaled(Vec3 scale) const override;

    float radius = 0.5f;
};

/// Stands upright; its height includes both caps.
class CapsuleCollider final : public Collider {
public:
    static void Describe(Fields<CapsuleCollider>& fields);

private:
    Volume Scaled(Vec3 scale) const override;

    float radius = 0.5f;
    float height = 2;
};

class Collider2D : public Collider {
public:
    bool IsFlat() const final { return true; }
};

class CircleCollider2D final : public Collider2D {
public:
    static void Describe(Fields<CircleCollider2D>& fields);

private:
    Volume Scaled(Vec3 scale) const override;

    float radius = 0.5f;
};

} // namespace Engine
