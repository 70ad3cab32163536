#pragma once

namespace Engine {

enum class Ease {
    /// Leaves the choice to whoever runs the animation; a tween takes `OutQuad`.
    Unset,
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    OutQuart,
    OutExpo,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
};

/// The curve's value for a progress from 0 to 1. Exactly 0 at the start and 1 at the end.
float Evaluate(Ease ease, float progress);

} // namespace Engine
