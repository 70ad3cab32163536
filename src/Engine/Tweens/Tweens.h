#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Tweens/Tween.h"

namespace Engine {

class Transform;

/// The ways to make a tween. Durations are in seconds.
namespace Tweens {

/// A tween that asks `begin` at its start for the function that shows it at an eased progress.
Tween Animate(const Object& target, float duration, std::function<std::function<void(float)>(bool relative)> begin);

/// Takes a number or a vector from what `get` says at the start to `end`. Neither function is called once the target
/// is gone, so they may capture it by reference.
template <class Value, class Getter, class Setter>
Tween To(const Object& target, Getter get, Setter set, Value end, float duration) {
    return Animate(target, duration, [get, set, end](bool relative) {
        const Value from = get();
        const Value to = relative ? from + end : end;
        return [set, from, to](float progress) { set(progress == 1 ? to : from + (to - from) * progress); };
    });
}

TweenSequence Sequence();
Tween DelayedCall(float seconds, Delegate<> callback, Clock clock = Clock::Unscaled);

Tween Move(Transform& transform, Vec3 worldPosition, float duration);
Tween LocalMove(Transform& transform, Vec3 position, float duration);
Tween LocalMoveY(Transform& transform, float y, float duration);
Tween Scale(Transform& transform, Vec3 scale, float duration);

struct Shake {
    /// How far it swings.
    float strength = 1;
    /// Swings in a second.
    int vibrato = 10;
    /// By how many degrees a swing may miss the opposite of the one before.
    float randomness = 90;
    bool fadeOut = true;
};

/// Both shakes end where they began. The position swings in the local x-y plane.
Tween ShakePosition(Transform& transform, float duration, Shake shake);
Tween ShakeScale(Transform& transform, float duration, Shake shake);

/// The living tweens made for that target, apart from those in sequences.
std::vector<Tween> Of(const Object& target);

} // namespace Tweens
} // namespace Engine
