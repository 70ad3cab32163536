/*
 * Fills a fighter's card while it is invisible, then reveals it in two timed steps. Initialize
 * starts the first delay, whose callback shows the card and starts the second, and that one
 * enables closing. The second delay therefore counts from the reveal: with the header's defaults
 * of 1 and 2 seconds, closing is possible about 3 seconds after opening.
 */
#include "Scripts/UI/Windows/NewWumbletWindow.h"

#include "Engine/Core/Fields.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/Widgets/AlphaGroup.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Text.h"
#include "Scripts/Utility/IntToStringExtencion.h"
#include "Services/AudioManager/IAudioManager.h"
#include "UI/UIFramework/Components/CustomButton.h"

using namespace Engine;
using IntToStringExtencion::FormatBigNumber;

REGISTER_TYPE(NewWumbletWindow, Trelvik::UIFramework::Windows::Window);

void NewWumbletWindow::Describe(Fields<NewWumbletWindow>& fields) {
    fields.Add("delayShowView", &NewWumbletWindow::delayShowView);
    fields.Add("delayShowNoThanksButton", &NewWumbletWindow::delayShowNoThanksButton);
    fields.Add("nameActor", &NewWumbletWindow::nameActor);
    fields.Add("levelActor", &NewWumbletWindow::levelActor);
    fields.Add("attackDamageActor", &NewWumbletWindow::attackDamageActor);
    fields.Add("healthActor", &NewWumbletWindow::healthActor);
    fields.Required("imageActor", &NewWumbletWindow::imageActor);
    fields.Add("closeButton", &NewWumbletWindow::closeButton);
    fields.Add("backGroundButton", &NewWumbletWindow::backGroundButton);
    fields.Required("canvasGroup", &NewWumbletWindow::canvasGroup);
    fields.Required("openSound", &NewWumbletWindow::openSound);
    fields.Inject(&NewWumbletWindow::_audioManager);
}

void NewWumbletWindow::Initialize(const Payload* payload) {
    // A missing payload throws before the card or a timer is touched.
    if (!payload) {
        throw ArgumentNullException("payload");
    }
    // Hides the card through its alpha, so that the texts and the picture can be set up before the
    // reveal.
    canvasGroup->SetAlpha(0);
    // Kept in a field because the sound is played only at the reveal, and the payload pointer is
    // not stored.
    _introSoundActor = payload->SoundActor;
    nameActor->SetText(payload->NameActor);
    levelActor->SetText(LevelLabel(payload->LevelActor));
    attackDamageActor->SetText(FormatBigNumber(payload->AttackDamageActor));
    healthActor->SetText(FormatBigNumber(payload->HealthActor));
    imageActor->SetSprite(payload->SpriteActor);
    Tweens::DelayedCall(delayShowView, {this, &NewWumbletWindow::DelayedShowView}).SetLink(*this);
}

void NewWumbletWindow::DelayedShowView() {
    canvasGroup->SetAlpha(1);
    _audioManager->PlayOnce(openSound);
    _audioManager->PlayOnce(_introSoundActor);
    Tweens::DelayedCall(delayShowNoThanksButton, {this, &NewWumbletWindow::AllowClosing}).SetLink(*this);
}

void NewWumbletWindow::AllowClosing() {
    // The two controls are held back differently: the close button is inactive until now, while
    // the background only doesn't react to clicks.
    closeButton->GetSceneObject().SetActive(true);
    backGroundButton->SetInteractable(true);
}
