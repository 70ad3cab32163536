/*
 * Keeps one list of the added colliders for queries and another of solids, whose `Solid` the
 * solver works on directly. A step runs `Load` on each entry, lets the solver move the solids,
 * then runs `Store` on those that are not fully frozen. Transforms and bodies are thus the source
 * before a step and the target after it.
 */
#include "Engine/Physics/PhysicsWorld.h"

#include "Engine/Physics/Body.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/SceneObject.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

constexpr Constraints IN_PLANE =
    Constraints::FreezePositionZ | Constraints::FreezeRotationX | Constraints::FreezeRotationY;

} // namespace

void PhysicsWorld::Add(Collider& collider) {
    _colliders.emplace_back(collider);

    const bool objectHasSolid = std::ranges::any_of(
        _solids, [&](const Entry& entry) { return &entry.collider->GetSceneObject() == &collider.GetSceneObject(); });
    // A second solid on a body's object would stand in that body's own way.
    if (collider.IsSolid() && !(objectHasSolid && collider.GetComponent<Body>())) {
        _solids.push_back(
            {.collider = collider, .solid = {.volume = collider.WorldVolume(), .flat = collider.IsFlat()}});
        // The solver refers to the entry's own solid. A list never moves its elements, so the
        // reference holds while other entries come and go.
        _solver.Add(_solids.back().solid);
    }
}

void PhysicsWorld::Remove(Collider& collider) {
    std::erase(_colliders, Ref(collider));
    const auto entry = std::ranges::find(_solids, Ref(collider), &Entry::collider);
    if (entry != _solids.end()) {
        // The solver has to let go of the solid before the entry that owns it is erased.
        _solver.Remove(entry->solid);
        _solids.erase(entry);
    }
}

void PhysicsWorld::Step(float seconds) {
    if (seconds <= 0) {
        return;
    }
    std::ranges::for_each(_solids, Load);
    const auto isFrozen = [](const Entry& entry) { return entry.solid.constraints == Constraints::FreezeAll; };
    if (std::ranges::all_of(_solids, isFrozen)) {
        return;
    }

    _solver.Step(seconds);
    for (const Entry& entry : _solids) {
        if (!isFrozen(entry)) {
            Store(entry);
        }
    }
}

void PhysicsWorld::Load(Entry& entry) {
    Solid& solid = entry.solid;
    solid.volume = entry.collider->WorldVolume();
    entry.centreBefore = solid.volume.centre;
    if (!entry.body) {
        entry.body = entry.collider->GetComponent<Body>();
    }
    if (!entry.body) {
        solid.constraints = Constraints::FreezeAll;
        return;
    }
    solid.constraints = entry.body->GetConstraints() | (solid.flat ? IN_PLANE : Constraints::None);
    solid.velocity = entry.body->velocity;
    // Taken out of the body, so that one request moves it for one step only.
    solid.walk = std::exchange(entry.body->_walk, std::nullopt);
}

void PhysicsWorld::Store(const Entry& entry) {
    Transform& transform = entry.collider->GetTransform();
    Vec3 centre = entry.centreBefore;
    if (!HasAll(entry.solid.constraints, Constraints::FreezeRotation)) {
        // The object turns about its origin, which carries an offset collider along.
        transform.SetRotation(entry.solid.volume.rotation);
        // Only what the turn has not already moved is left to add. If a collider at x 1 on an
        // object at 0 turns half round about its own centre, the new rotation puts it at -1, so
        // the object moves by 2.
        centre = entry.collider->WorldVolume().centre;
    }
    transform.SetPosition(transform.Position() + (entry.solid.volume.centre - centre));
    entry.body->velocity = entry.solid.velocity;
}

} // namespace Engine
