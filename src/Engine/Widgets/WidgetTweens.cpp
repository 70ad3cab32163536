/*
 * Builds each tween from a getter and a setter that hold the target by reference, so they read and
 * write the live object.
 */
#include "Engine/Widgets/WidgetTweens.h"

namespace Engine::Tweens {
namespace {

Tween AnchoredMoveAlong(int axis, RectTransform& rect, float end, float duration) {
    // Reads the position anew on each call and replaces one component, so an X and a Y tween can
    // run on the same rectangle together. The axis is copied because the lambdas outlive this
    // call.
    const auto set = [&rect, axis](float value) {
        Vec2 position = rect.AnchoredPosition();
        position[axis] = value;
        rect.SetAnchoredPosition(position);
    };
    return To(
        rect, [&rect, axis] { return rect.AnchoredPosition()[axis]; }, set, end, duration);
}

} // namespace

Tween Fade(AlphaGroup& group, float alpha, float duration) {
    return To(
        group, [&group] { return group.Alpha(); }, [&group](float value) { group.SetAlpha(value); }, alpha, duration);
}

Tween AnchoredMove(RectTransform& rect, Vec2 position, float duration) {
    return To(
        rect, [&rect] { return rect.AnchoredPosition(); }, [&rect](Vec2 value) { rect.SetAnchoredPosition(value); },
        position, duration);
}

Tween AnchoredMoveX(RectTransform& rect, float x, float duration) {
    return AnchoredMoveAlong(0, rect, x, duration);
}

Tween AnchoredMoveY(RectTransform& rect, float y, float duration) {
    return AnchoredMoveAlong(1, rect, y, duration);
}

} // namespace Engine::Tweens
