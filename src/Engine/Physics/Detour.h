#pragma once

#include "Engine/Core/Math.h"

#include <span>

namespace Engine {

/// Leads a walker round what stands in its way. Contacts alone would hold it for ever head-on or in a hollow.
class Detour {
public:
    /// The step on the ground to take in place of the wanted one, and as long. `obstacles` are unit vectors from the
    /// walker to what it touches.
    Vec2 Steer(Vec2 step, std::span<const Vec2> obstacles);

private:
    /// How far left of the wanted way it is heading, in radians. It keeps to one side until this has unwound, which
    /// is what gets it out of a hollow.
    float _turn = 0;
};

/// The step turned away from the oncoming walkers that it runs into. Everyone keeps to the right, so two who meet never
/// mirror each other, and a jam turns like a roundabout.
Vec2 Sidestep(Vec2 step, std::span<const Vec2> oncoming);

} // namespace Engine
