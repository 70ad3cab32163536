#pragma once

#include "Engine/Physics/Constraints.h"
#include "Engine/Physics/Volume.h"

#include <memory>

namespace Engine {

/// A volume that others cannot pass through. Its owner fills it in before a step and reads it afterwards.
struct Solid {
    Volume volume;
    Constraints constraints = Constraints::FreezeAll;
    Vec3 velocity{0};
    /// A way to go in the next step, however long that takes, in place of the velocity. The step clears it.
    std::optional<Vec3> walk;
    /// Solids of the x-y plane meet only each other. Fixed while the solid is in a solver.
    bool flat = false;
};

/// Moves solids and keeps them apart, on Bullet. There is neither gravity nor friction.
class Solver {
public:
    Solver();
    ~Solver();

    /// The solid must stay where it is in memory until it is removed.
    void Add(Solid& solid);
    void Remove(const Solid& solid);

    void Step(float seconds);

private:
    class World;
    std::unique_ptr<World> _world;
};

} // namespace Engine
