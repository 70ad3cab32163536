/*
 * Builds two endless tween sequences, which start in `OnEnable` and are killed in `OnDisable`.
 * Disabling can cut a sequence off at any point, so each class remembers how its object stood
 * before and puts that back: the arrow its position, the button its scale.
 */
#include "UI/UIFramework/Components/IdleAnimations.h"

#include "Engine/Core/Fields.h"
#include "Engine/Scene/Transform.h"

namespace Trelvik::UIFramework::Components {

using namespace Engine;

REGISTER_TYPE(UIArrowUpAnimation, Behaviour);

void UIArrowUpAnimation::Describe(Fields<UIArrowUpAnimation>& fields) {
    fields.Add("_jumpHeight", &UIArrowUpAnimation::_jumpHeight);
}

void UIArrowUpAnimation::OnCreate() {
    // Taken once, before the first hop, so that it is the resting place and not a point halfway
    // up.
    _startPosition = GetTransform().LocalPosition();
}

void UIArrowUpAnimation::OnEnable() {
    constexpr Vec3 SQUASHED{1.2f, 0.85f, 1};
    constexpr Vec3 STRETCHED{0.9f, 1.2f, 1};
    Transform& arrow = GetTransform();
    // Moves the arrow by a number of jump heights, counted from where it is when the move starts.
    // With `_jumpHeight` at 10 the three moves are -5, +25 and -20. They add up to zero, so a hop
    // ends at the height where it began; new factors must keep that sum, or the arrow ends each
    // hop off its place.
    const auto rise = [&](float heights) -> Tween {
        return Tweens::LocalMoveY(arrow, _jumpHeight * heights, 0.2f).SetRelative().SetEase(Ease::OutQuad);
    };
    _animation = Tweens::Sequence()
                     .Append(Tweens::Scale(arrow, SQUASHED, 0.2f))
                     .Join(rise(-0.5f))
                     .Append(rise(2.5f))
                     .Join(Tweens::Scale(arrow, STRETCHED, 0.4f))
                     .Append(rise(-2))
                     .Join(Tweens::Scale(arrow, SQUASHED, 0.1f).SetDelay(0.1f))
                     .Append(Tweens::Scale(arrow, Vec3(1), 0.2f))
                     .AppendInterval(0.7f)
                     .SetLoops(Tween::FOREVER)
                     .SetClock(Clock::Unscaled);
}

void UIArrowUpAnimation::OnDisable() {
    _animation.Kill();
    // The moves are relative, so without this the next enabling would hop from wherever the kill
    // stopped the arrow.
    GetTransform().SetLocalPosition(_startPosition);
}

REGISTER_TYPE(UIButtonAnimation, Behaviour);

void UIButtonAnimation::Describe(Fields<UIButtonAnimation>& fields) {
    fields.Add("startDelay", &UIButtonAnimation::startDelay);
    fields.Add("delay", &UIButtonAnimation::delay);
    fields.Add("scaleFactor", &UIButtonAnimation::scaleFactor);
}

void UIButtonAnimation::OnEnable() {
    Transform& button = GetTransform();
    // Read anew at each enabling, so a scale set while it was disabled is kept. A start scale of 1
    // with a `scaleFactor` of 0.2 dips to 0.8.
    _startScale = button.LocalScale();
    _animation = Tweens::Sequence()
                     .Append(Tweens::Scale(button, _startScale * (1 - scaleFactor), 0.25f))
                     .AppendInterval(0.2f)
                     .Append(Tweens::Scale(button, _startScale, 0.25f).SetEase(Ease::OutBounce))
                     .AppendInterval(delay)
                     .SetDelay(startDelay)
                     .SetLoops(Tween::FOREVER)
                     .SetClock(Clock::Unscaled);
}

void UIButtonAnimation::OnDisable() {
    _animation.CompleteAndKill();
    // The next `OnEnable` takes the scale it finds as the full size, so a button left in its dip
    // would come back smaller each time.
    GetTransform().SetLocalScale(_startScale);
}

} // namespace Trelvik::UIFramework::Components
