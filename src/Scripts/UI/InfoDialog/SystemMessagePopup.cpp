/*
 * Runs one message from showing to hiding. `Initialize` switches the object on and restarts the
 * animation, whose end calls `CloseFromAnimation`.
 */
#include "Scripts/UI/InfoDialog/SystemMessagePopup.h"

#include "Engine/Core/Fields.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/Widgets/AlphaGroup.h"
#include "Engine/Widgets/Text.h"
#include "Engine/Widgets/WidgetTweens.h"

namespace UI::InfoDialog {

using namespace Engine;

REGISTER_TYPE(SystemMessagePopup, Behaviour);

void SystemMessagePopup::Describe(Fields<SystemMessagePopup>& fields) {
    fields.Required("msgTransform", &SystemMessagePopup::msgTransform);
    fields.Required("canvasGroup", &SystemMessagePopup::canvasGroup);
    fields.Required("text", &SystemMessagePopup::text);
}

void SystemMessagePopup::Start() {
    // All parts start together: the move takes 1.5 seconds, the text is fully visible from 0.3 to
    // 0.7, and it fades out until 0.7 + 1.5 = 2.2, when the popup closes. Without
    // `SetAutoKill(false)` the sequence could not be played again for the next message.
    _sequence = Tweens::Sequence()
                    .Join(Tweens::LocalMove(*msgTransform, {0, 150, 0}, 1.5f))
                    .Join(Tweens::Fade(*canvasGroup, 1, 0.3f))
                    .Join(Tweens::Fade(*canvasGroup, 0, 1.5f).SetDelay(0.7f))
                    .SetAutoKill(false)
                    .OnComplete({this, &SystemMessagePopup::CloseFromAnimation});
}

void SystemMessagePopup::Initialize(const std::string& msg) {
    GetSceneObject().SetActive(true);
    ShowMessage(msg);
}

void SystemMessagePopup::ShowMessage(const std::string& msg) {
    // Hidden first, so that the new text fades in from nothing.
    canvasGroup->SetAlpha(0);
    text->SetText(msg);
    _sequence.Restart();
}

void SystemMessagePopup::CloseFromAnimation() {
    GetSceneObject().SetActive(false);
    _sequence.Rewind();
    // Comes last: a listener may give the popup back for reuse, so it must already be hidden and
    // rewound.
    OnClosed.Invoke();
}

} // namespace UI::InfoDialog
