/*
 * Declares tweens that bring an alpha group's alpha or a rectangle's anchored position to an end
 * value.
 */
#pragma once

#include "Engine/Tweens/Tweens.h"
#include "Engine/Widgets/AlphaGroup.h"
#include "Engine/Widgets/RectTransform.h"

/// The tweens of widgets.
namespace Engine::Tweens {

Tween Fade(AlphaGroup& group, float alpha, float duration);

Tween AnchoredMove(RectTransform& rect, Vec2 position, float duration);
// Leaves the other coordinate to whatever else moves it.
Tween AnchoredMoveX(RectTransform& rect, float x, float duration);
Tween AnchoredMoveY(RectTransform& rect, float y, float duration);

} // namespace Engine::Tweens
