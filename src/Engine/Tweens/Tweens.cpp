/*
 * Makes the ready-made tweens out of `Animate`, which registers a state with the run's player, and
 * `To`, which blends from a value read at the start to a given end. Their functions hold the
 * transform by reference. That works because the transform is also the tween's target, and a tween
 * whose target is gone is killed instead of played.
 */
#include "Engine/Tweens/Tweens.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/RunState.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweens/TweenState.h"

#include <glm/common.hpp>

namespace Engine::Tweens {
namespace {

using Getter = Vec3 (Transform::*)() const;
using Setter = void (Transform::*)(Vec3);

Tween Change(Transform& transform, Getter get, Setter set, Vec3 end, float duration) {
    return To(
        transform, [&transform, get] { return (transform.*get)(); },
        [&transform, set](Vec3 value) { (transform.*set)(value); }, end, duration);
}

/// The offsets that a shake passes through, from none to none.
std::vector<Vec3> Swings(const Shake& shake, float duration, bool inDepthToo) {
    // At least two swings, so that one offset lies between the resting ends. A vibrato of 10 over
    // 0.5 s gives 5 swings and 6 entries, of which the first and last stay zero.
    const int count = std::max(2, static_cast<int>(static_cast<float>(shake.vibrato) * duration));
    std::vector<Vec3> swings(count + 1, Vec3(0));
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 1; i < count; ++i) {
        const float tilt = inDepthToo ? Random::Range(-shake.randomness, shake.randomness) : 0;
        // With 5 swings the fading shares are 1, 0.8, 0.6 and 0.4.
        const float share = shake.fadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(count) : 1;
        swings[i] = EulerRotation({0, tilt, angle}) * RIGHT * (shake.strength * share);
        // About half a turn on: from 30 degrees with a randomness of 90, the next angle lies
        // between 120 and 300.
        angle += 180 + Random::Range(-shake.randomness, shake.randomness);
    }
    return swings;
}

Tween Swing(Transform& transform, Getter get, Setter set, std::vector<Vec3> swings, float duration) {
    // The relative flag is ignored, as the offsets are added to the resting value anyway. That
    // value is read when the tween first plays, not when it is made.
    return Animate(transform, duration, [&transform, get, set, swings = std::move(swings)](bool) {
        return [&transform, set, swings, rest = (transform.*get)()](float progress) {
            // Curves such as `OutBack` leave the range from 0 to 1, so progress is clamped to keep
            // the index valid. With 6 entries, 0.5 gives place 2.5, halfway between entries 2 and
            // 3.
            const float place = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(swings.size() - 1);
            // At progress 1 the place is the last entry, so the index stays one below it and the
            // blend reaches that entry in full.
            const std::size_t index = std::min(static_cast<std::size_t>(place), swings.size() - 2);
            (transform.*set)(rest + glm::mix(swings[index], swings[index + 1], place - static_cast<float>(index)));
        };
    });
}

} // namespace

Tween Animate(const Object& target, float duration, TweenState::Begin begin) {
    return Tween(RunState<TweenPlayer>().Create(target.Handle(), duration, std::move(begin)));
}

TweenSequence Sequence() {
    return TweenSequence(RunState<TweenPlayer>().Create({}, 0));
}

Tween DelayedCall(float seconds, Delegate<> callback, Clock clock) {
    // Without `begin` there is nothing to show, so this only waits, and the callback runs as its
    // completion.
    return Tween(RunState<TweenPlayer>().Create({}, seconds)).SetClock(clock).OnComplete(std::move(callback));
}

Tween Move(Transform& transform, Vec3 worldPosition, float duration) {
    return Change(transform, &Transform::Position, &Transform::SetPosition, worldPosition, duration);
}

Tween LocalMove(Transform& transform, Vec3 position, float duration) {
    return Change(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, position, duration);
}

Tween LocalMoveY(Transform& transform, float y, float duration) {
    // Reads x and z anew each time, so other code can move those while this tween runs.
    const auto set = [&transform](float height) {
        const Vec3 position = transform.LocalPosition();
        transform.SetLocalPosition({position.x, height, position.z});
    };
    return To(
        transform, [&transform] { return transform.LocalPosition().y; }, set, y, duration);
}

Tween Scale(Transform& transform, Vec3 scale, float duration) {
    return Change(transform, &Transform::LocalScale, &Transform::SetLocalScale, scale, duration);
}

Tween ShakePosition(Transform& transform, float duration, Shake shake) {
    // The offsets are drawn here, once, so a shake that loops or is restarted repeats the same
    // swings.
    return Swing(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, Swings(shake, duration, false),
                 duration);
}

Tween ShakeScale(Transform& transform, float duration, Shake shake) {
    return Swing(transform, &Transform::LocalScale, &Transform::SetLocalScale, Swings(shake, duration, true), duration);
}

std::vector<Tween> Of(const Object& target) {
    return RunState<TweenPlayer>().TweensOf(target);
}

} // namespace Engine::Tweens
