/*
 * Answers ray and circle queries by testing the colliders of the run's `PhysicsWorld` one after
 * another, in the order in which they were enabled. `IsOn` sorts out the layers before the
 * costlier shape test, and nothing is kept between calls.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Core/RunState.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/SceneObject.h"

#include <algorithm>

namespace Engine::Physics {
namespace {

bool IsOn(const LayerMask& layers, const Collider& collider) {
    return layers.empty() || std::ranges::find(layers, collider.GetSceneObject().Layer()) != layers.end();
}

} // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, const LayerMask& layers, float maxDistance) {
    std::optional<RaycastHit> nearest;
    for (const Ref<Collider>& collider : RunState<PhysicsWorld>().Colliders()) {
        const auto hit = IsOn(layers, *collider) ? collider->Raycast(ray, maxDistance) : std::nullopt;
        // Strictly nearer, so of two hits at the same distance the collider enabled first wins.
        if (hit && (!nearest || hit->distance < nearest->distance)) {
            nearest = hit;
        }
    }
    return nearest;
}

std::size_t OverlapCircle(Vec2 centre, float radius, std::span<Ref<Collider2D>> results, const LayerMask& layers) {
    const Volume circle{Volume::Shape::Sphere, Vec3(radius), Vec3(centre, 0)};
    std::size_t count = 0;
    for (const Ref<Collider>& collider : RunState<PhysicsWorld>().Colliders()) {
        auto* const flat = dynamic_cast<Collider2D*>(collider.Get());
        // The room is checked first, so nothing is written past the end of `results`, and once it
        // is full the shape tests are skipped.
        if (count < results.size() && flat && IsOn(layers, *flat) && Overlap(circle, flat->WorldVolume())) {
            results[count++] = flat;
        }
    }
    return count;
}

} // namespace Engine::Physics
