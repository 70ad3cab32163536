/*
 * Implements three ways for a window to open and close: fading, sliding and scaling. `Initialize`
 * stores the window and its alpha group and lets the kind set its starting state; `Show` and
 * `Close` then lock the group and add their tweens to the caller's sequence. Opening ends with a
 * callback that unlocks the group, while closing has none, so a closed window stays
 * non-interactable until it has opened again. `Initialize` has to come before either of them.
 */
#include "UI/UIFramework/Windows/Animation/AnimationBehaviourPopup.h"

#include "Engine/Core/Fields.h"

namespace Trelvik::UIFramework::Windows::Animation {

using namespace Engine;

REGISTER_INTERFACE(IAnimationBehaviourPopup);
REGISTER_TYPE(BaseAnimationBehaviourPopup, IAnimationBehaviourPopup);

void BaseAnimationBehaviourPopup::Describe(Fields<BaseAnimationBehaviourPopup>& fields) {
    fields.Add("EasyShow", &BaseAnimationBehaviourPopup::EasyShow);
    fields.Add("EasyClose", &BaseAnimationBehaviourPopup::EasyClose);
    fields.Add("AnimTimeAppear", &BaseAnimationBehaviourPopup::AnimTimeAppear);
    fields.Add("AnimTimeDisappear", &BaseAnimationBehaviourPopup::AnimTimeDisappear);
}

void BaseAnimationBehaviourPopup::Initialize(Ref<RectTransform> window, Ref<AlphaGroup> canvasGroup) {
    Window = window;
    CanvasGroup = canvasGroup;
    // Comes last because the kinds read `Window` and `CanvasGroup` in it.
    Initializing();
}

// The argument decides whether the window still catches the pointer while it cannot be used, or
// lets it through to what lies behind.
void BaseAnimationBehaviourPopup::Lock(bool blocksRaycasts) const {
    CanvasGroup->SetBlocksRaycasts(blocksRaycasts);
    CanvasGroup->SetInteractable(false);
}

Delegate<> BaseAnimationBehaviourPopup::Unlocking() const {
    // The callback holds the group and not this behaviour. The group is also passed as the
    // delegate's owner, which ties the callback to the group's life.
    AlphaGroup* group = &*CanvasGroup;
    return {group, [group] {
                group->SetBlocksRaycasts(true);
                group->SetInteractable(true);
            }};
}

REGISTER_TYPE(AlphaAnimationBehaviourPopup, BaseAnimationBehaviourPopup);

AlphaAnimationBehaviourPopup::AlphaAnimationBehaviourPopup() {
    EasyShow = EasyClose = Ease::OutCubic;
}

void AlphaAnimationBehaviourPopup::Initializing() {
    if (CanvasGroup) {
        // Invisible and open to the pointer, so a window that has not been shown does not block
        // what is behind it.
        CanvasGroup->SetAlpha(0);
        CanvasGroup->SetBlocksRaycasts(false);
    }
}

void AlphaAnimationBehaviourPopup::Show(const TweenSequence& sequence) {
    if (CanvasGroup) {
        Lock(true);
        // The unlocking hangs on the fade's own completion, so it does not wait for other tweens
        // joined to the sequence.
        sequence.Join(Tweens::Fade(*CanvasGroup, 1, AnimTimeAppear).SetEase(EasyShow).OnComplete(Unlocking()));
    }
}

void AlphaAnimationBehaviourPopup::Close(const TweenSequence& sequence) {
    if (CanvasGroup) {
        Lock(true);
        sequence.Join(Tweens::Fade(*CanvasGroup, 0, AnimTimeDisappear).SetEase(EasyClose));
    }
}

REGISTER_TYPE(RaisingAnimationBehaviourPopup, BaseAnimationBehaviourPopup);

RaisingAnimationBehaviourPopup::RaisingAnimationBehaviourPopup() {
    EasyShow = Ease::OutExpo;
    EasyClose = Ease::InCubic;
}

void RaisingAnimationBehaviourPopup::Describe(Fields<RaisingAnimationBehaviourPopup>& fields) {
    fields.Add("axis", &RaisingAnimationBehaviourPopup::axis);
}

void RaisingAnimationBehaviourPopup::Initializing() {
    CanvasGroup->SetAlpha(0);
    CanvasGroup->SetBlocksRaycasts(false);
    _openedPosition = Window->AnchoredPosition();
    // The opened position has to be read before the window is moved. For an area of 400 by 300,
    // opened at (0, 0), the axis (0, 1) gives a closed position of (0, -300), and (1, 0) gives
    // (-400, 0).
    _closedPosition = _openedPosition - Window->Area().Size() * axis;
    Window->SetAnchoredPosition(_closedPosition);
}

void RaisingAnimationBehaviourPopup::Show(const TweenSequence& sequence) {
    Lock(true);
    // `Initializing` made the window transparent, and the slide does not touch the alpha, so it
    // has to be restored here.
    CanvasGroup->SetAlpha(1);
    sequence.Join(Tweens::AnchoredMove(*Window, _openedPosition, AnimTimeAppear).SetEase(EasyShow));
    // Appended, not joined, so it runs after the slide.
    sequence.AppendCallback(Unlocking());
}

void RaisingAnimationBehaviourPopup::Close(const TweenSequence& sequence) {
    // Unlike the other kinds, this one lets the pointer through as soon as it starts to close.
    Lock(false);
    sequence.Join(Tweens::AnchoredMove(*Window, _closedPosition, AnimTimeDisappear).SetEase(EasyClose));
}

REGISTER_TYPE(ScalingAnimationBehaviourPopup, BaseAnimationBehaviourPopup);

ScalingAnimationBehaviourPopup::ScalingAnimationBehaviourPopup() {
    EasyShow = EasyClose = Ease::OutExpo;
    AnimTimeAppear = AnimTimeDisappear = 0.2f;
}

void ScalingAnimationBehaviourPopup::Describe(Fields<ScalingAnimationBehaviourPopup>& fields) {
    fields.Add("defaultScale", &ScalingAnimationBehaviourPopup::defaultScale);
    fields.Add("showScaleFactor", &ScalingAnimationBehaviourPopup::showScaleFactor);
    fields.Add("closeScaleFactor", &ScalingAnimationBehaviourPopup::closeScaleFactor);
}

void ScalingAnimationBehaviourPopup::Initializing() {
    CanvasGroup->SetBlocksRaycasts(false);
    // The alpha is left alone here. Only the scale is prepared, 1.2 by default, from which the
    // first opening shrinks to 1.
    Window->SetLocalScale(defaultScale);
}

void ScalingAnimationBehaviourPopup::Show(const TweenSequence& sequence) {
    // A pooled window that opens again the moment it has closed would be made invisible by the fade's last step.
    _fadeOut.Kill();
    CanvasGroup->SetAlpha(1);
    Lock(true);
    // Starts from the scale the window has now: 1.2 the first time, but 0.8 after a full close, so
    // by default a reopened window grows to 1.
    sequence.Join(Tweens::Scale(*Window, showScaleFactor, AnimTimeAppear).SetEase(EasyShow).OnComplete(Unlocking()));
}

void ScalingAnimationBehaviourPopup::Close(const TweenSequence& sequence) {
    Lock(true);
    sequence.Join(Tweens::Scale(*Window, closeScaleFactor, AnimTimeDisappear).SetEase(EasyClose));
    // Runs beside the sequence and not in it, so killing the sequence does not stop it. `_fadeOut`
    // is kept for `Show` to kill.
    _fadeOut = Tweens::Fade(*CanvasGroup, 0, AnimTimeDisappear);
}

} // namespace Trelvik::UIFramework::Windows::Animation
