#pragma once

#include "Engine/Physics/Solver.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Lets the physics step move its object, in the shape of the first solid collider on that object.
class Body : public Component {
public:
    static void Describe(Fields<Body>& fields);

    Constraints GetConstraints() const { return constraints; }
    void SetConstraints(Constraints value) { constraints = value; }

    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 value) { velocity = value; }

    /// Walks there in the next physics step, along the free axes. What stands in the way is walked round, so the
    /// body may end up as far away in another direction.
    void MovePosition(Vec3 position);

private:
    friend class PhysicsWorld;

    /// Written as the sum of the flags; 126 freezes everything.
    Constraints constraints = Constraints::None;
    Vec3 velocity{0};

    std::optional<Vec3> _walk;
};

/// The body of an object with a 2D collider, which moves in the x-y plane only.
class Body2D final : public Body {};

} // namespace Engine
