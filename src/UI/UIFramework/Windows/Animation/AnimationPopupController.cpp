/*
 * Runs a window's animation by having the chosen behaviour fill a new tween sequence, and returns
 * a task for its end. `Show` and `Close` share `Play`, differing in the step they call and the
 * clock they use. The one `sequence` member is what keeps a single animation running at a time.
 * `Show` initialises the controller if nobody has, while `Close` counts on that having been done.
 */
#include "UI/UIFramework/Windows/Animation/AnimationPopupController.h"

#include "Engine/Core/Fields.h"
#include "Engine/Scene/SceneObject.h"

namespace Trelvik::UIFramework::Windows::Animation {

using namespace Engine;

REGISTER_TYPE(AnimationPopupController, Behaviour, IDisposable);

void AnimationPopupController::Describe(Fields<AnimationPopupController>& fields) {
    fields.Add("playAutomatically", &AnimationPopupController::playAutomatically);
    fields.Add("baseAnimationBehaviourPopup", &AnimationPopupController::baseAnimationBehaviourPopup);
}

void AnimationPopupController::Initialize() {
    Initialize(GetComponent<RectTransform>(), baseAnimationBehaviourPopup);
}

void AnimationPopupController::Initialize(Ref<RectTransform> window,
                                          const std::shared_ptr<BaseAnimationBehaviourPopup>& behaviour) {
    // A null behaviour leaves the present one in place, but the controller still counts as
    // initialised.
    if (behaviour) {
        baseAnimationBehaviourPopup = behaviour;
        // The alpha group is taken from this object, even if `window` belongs to another.
        behaviour->Initialize(window, GetComponent<AlphaGroup>());
    }
    isInitialize = true;
}

void AnimationPopupController::OnEnable() {
    if (playAutomatically) {
        // `OnEnable` cannot await, so the task is left to run by itself.
        Detach(Show());
    }
}

Task<> AnimationPopupController::Show(Delegate<> callback) {
    // An earlier `Initialize` with another window or behaviour is kept. Initialising again here
    // would put the window back in its starting state.
    if (!isInitialize) {
        Initialize();
    }
    return Play(&IAnimationBehaviourPopup::Show, Clock::Unscaled, std::move(callback));
}

Task<> AnimationPopupController::Close(Delegate<> callback) {
    return Play(&IAnimationBehaviourPopup::Close, Clock::Game, std::move(callback));
}

Task<> AnimationPopupController::Play(Step step, Clock clock, Delegate<> callback) {
    if (!baseAnimationBehaviourPopup) {
        // The callback still runs, so a caller that relies on it goes on without an animation.
        if (callback) {
            callback();
        }
        return {};
    }
    // Stops the animation under way before the new one is built, or an opening and a closing would
    // move the same window together.
    sequence.Kill();
    sequence = Tweens::Sequence();
    sequence.SetClock(clock);
    ((*baseAnimationBehaviourPopup).*step)(sequence);
    if (callback) {
        // Added after the behaviour's own steps, so it runs once they have ended, including the
        // unlocking that the sliding kind appends.
        sequence.AppendCallback(std::move(callback));
    }
    return sequence.Completion();
}

} // namespace Trelvik::UIFramework::Windows::Animation
