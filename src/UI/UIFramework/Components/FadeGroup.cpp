/*
 * Tweens the alpha of an `AlphaGroup` and switches its blocking of raycasts to match. `Show` and
 * `Hide` share `_animation`, so each stops the fade that the other left running, and a hide that
 * runs to its end finishes in `HideImmediate`. `HideOnAnyInput` drives such a group from the
 * input.
 */
#include "UI/UIFramework/Components/FadeGroup.h"

#include "Engine/Core/Fields.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Widgets/AlphaGroup.h"

namespace Trelvik::UIFramework::Components {

using namespace Engine;

REGISTER_TYPE(FadeGroup, Behaviour);

void FadeGroup::Describe(Fields<FadeGroup>& fields) {
    fields.Needs<AlphaGroup>();
    fields.Add("duration", &FadeGroup::duration);
    fields.Add("showEase", &FadeGroup::showEase);
    fields.Add("hideEase", &FadeGroup::hideEase);
    fields.Add("blockRaycasts", &FadeGroup::blockRaycasts);
    fields.Operation("Show", &FadeGroup::Show);
    fields.Operation("Hide", &FadeGroup::Hide);
    fields.Operation("ShowImmediate", &FadeGroup::ShowImmediate);
    fields.Operation("HideImmediate", &FadeGroup::HideImmediate);
}

void FadeGroup::OnCreate() {
    _canvasGroup = RequireComponent<AlphaGroup>();
}

void FadeGroup::Show() {
    // A hide left running would pull the alpha down against this fade and switch the raycasts off
    // at its end, under a group that is being shown.
    _animation.Kill();
    _canvasGroup->SetBlocksRaycasts(blockRaycasts);
    _animation = Tweens::Fade(*_canvasGroup, 1, duration).SetEase(showEase);
}

void FadeGroup::Hide() {
    _animation.Kill();
    _animation =
        Tweens::Fade(*_canvasGroup, 0, duration).SetEase(hideEase).OnComplete({this, &FadeGroup::HideImmediate});
}

void FadeGroup::ShowImmediate() {
    _canvasGroup->SetAlpha(1);
    _canvasGroup->SetBlocksRaycasts(true);
}

void FadeGroup::HideImmediate() {
    _canvasGroup->SetAlpha(0);
    _canvasGroup->SetBlocksRaycasts(false);
}

REGISTER_TYPE(HideOnAnyInput, Behaviour);

void HideOnAnyInput::Describe(Fields<HideOnAnyInput>& fields) {
    fields.Required("fadeGroup", &HideOnAnyInput::fadeGroup);
}

void HideOnAnyInput::LateUpdate() {
    if (Input::Current().AnyKey()) {
        // While a key stays down, each frame starts a new fade from the present alpha over the
        // full `duration`. With a linear ease, 1 second and frames of 0.1 seconds, the alpha goes
        // 1, 0.9, 0.81, and the fade reaches its end only after the key is up.
        fadeGroup->Hide();
    }
}

} // namespace Trelvik::UIFramework::Components
