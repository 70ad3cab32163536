#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Physics/Solver.h"

#include <list>

namespace Engine {

class Body;
class Collider;

/// Knows the enabled colliders, and carries poses between their transforms and the solver.
class PhysicsWorld {
public:
    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// In the order in which they were enabled.
    const std::vector<Ref<Collider>>& Colliders() const { return _colliders; }

    void Step(float seconds);

private:
    struct Entry {
        Ref<Collider> collider;
        Ref<Body> body;
        Solid solid;
        Vec3 centreBefore{0};
    };

    static void Load(Entry& entry);
    static void Store(const Entry& entry);

    std::vector<Ref<Collider>> _colliders;
    std::list<Entry> _solids;
    Solver _solver;
};

} // namespace Engine
