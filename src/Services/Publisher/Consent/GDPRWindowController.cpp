/*
 * Fills the terms window from a Content and connects its buttons. Initialize first shows the logos
 * and texts in their common form, then lets the Hindi or Thai step rework what is on screen, so
 * that order must stay. The Hindi path converts strings that the text widgets already hold, while
 * the Thai path changes sizes only.
 */
#include "Services/Publisher/Consent/GDPRWindowController.h"

#include "Engine/Application.h"
#include "Engine/Core/Build.h"
#include "Engine/Core/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Services/Publisher/Consent/Localization/UnicodeToKruti.h"

using namespace Engine;

namespace Vexa {
namespace {

constexpr float THAI_FONT_SIZE = 80;
constexpr float THAI_DESCRIPTION_FONT_SIZE = 60;

// Does nothing without a font, which leaves the Unicode text in place. The conversion reads back
// the widget's own string, so it must run once for each text set: a full stop becomes "-", and a
// second pass would turn that into "&".
void UseLegacyFont(Text& text, Ref<Font> font) {
    if (font) {
        text.SetFont(font);
        text.SetText(UnicodeToKruti(text.GetText()));
    }
}

void LinkTo(Button& button, const std::string& url) {
    // The link is captured by value because a click can come long after the Content it was read
    // from is gone.
    button.OnClick().AddListener([url] { Application::Current().Machine().OpenUrl(url); });
}

} // namespace

REGISTER_TYPE(HindiBlockController, Behaviour);
REGISTER_TYPE(GDPRWindowController, Behaviour);

void HindiBlockController::Describe(Fields<HindiBlockController>& fields) {
    fields.Required("companyNameText", &HindiBlockController::companyNameText);
    fields.Required("bodyText", &HindiBlockController::bodyText);
}

// The body's wording is whatever bodyText already holds; the caller supplies only the name, which
// is not converted.
void HindiBlockController::Show(const std::string& companyName, Ref<Font> legacyFont) {
    GetSceneObject().SetActive(true);
    companyNameText->SetText(companyName);
    UseLegacyFont(*bodyText, legacyFont);
}

void GDPRWindowController::Describe(Fields<GDPRWindowController>& fields) {
    fields.Required("companyLogo", &GDPRWindowController::companyLogo);
    fields.Required("secondLogo", &GDPRWindowController::secondLogo);
    fields.Required("headerText", &GDPRWindowController::headerText);
    fields.Required("descriptionText", &GDPRWindowController::descriptionText);
    fields.Required("termsText", &GDPRWindowController::termsText);
    fields.Required("privacyText", &GDPRWindowController::privacyText);
    fields.Required("acceptText", &GDPRWindowController::acceptText);
    fields.Required("termsButton", &GDPRWindowController::termsButton);
    fields.Required("privacyButton", &GDPRWindowController::privacyButton);
    fields.Required("acceptButton", &GDPRWindowController::acceptButton);
    fields.Required("hindiBlock", &GDPRWindowController::hindiBlock);
    fields.Add("isoIosText", &GDPRWindowController::isoIosText);
    fields.Required("eventSystem", &GDPRWindowController::eventSystem);
    fields.Add("defaultFont", &GDPRWindowController::defaultFont);
    fields.Add("thaiFont", &GDPRWindowController::thaiFont);
    fields.Add("hindiFontChankaya", &GDPRWindowController::hindiFontChankaya);
}

// Listeners are added and not replaced, so this is meant to run once for a window. If a Content is
// marked both Hindi and Thai, Hindi wins.
void GDPRWindowController::Initialize(const Content& content, Delegate<> onAccept) {
    ShowLogos(content);
    ShowTexts(content);
    if (content.isHindi) {
        AdaptToHindi(content.companyName);
    } else if (content.isThai) {
        AdaptToThai();
    }

    acceptButton->OnClick().AddListener(std::move(onAccept));
    LinkTo(*termsButton, content.termsLink);
    LinkTo(*privacyButton, content.privacyLink);

    if (IS_DEBUG_BUILD && isoIosText) {
        isoIosText->SetActive(false);
    }
    // Comes on only when no other event system is enabled, so that two do not handle the same
    // input. It has to start disabled, or it would find itself in the list and be switched off.
    eventSystem->SetEnabled(EventSystem::Enabled().empty());
}

void GDPRWindowController::ShowLogos(const Content& content) {
    companyLogo->SetSprite(content.companyLogo);
    secondLogo->SetSprite(content.secondLogo);
    // Without a second logo the whole object is hidden, so no blank image is left in the window.
    secondLogo->GetSceneObject().SetActive(bool(content.secondLogo));
}

void GDPRWindowController::ShowTexts(const Content& content) {
    for (const auto& [text, value] : {std::pair(headerText, content.header),
                                      {descriptionText, content.description},
                                      {termsText, content.terms},
                                      {privacyText, content.privacy},
                                      {acceptText, content.accept}}) {
        text->SetFont(content.isThai ? thaiFont : defaultFont);
        text->SetPrepared(content.needsOverflow);
        text->SetText(value);
    }
    // Text in visual order has the start of its sentence at the right end. Wrapping would fill the
    // first line from the left and so put the end of the sentence on top.
    descriptionText->SetWraps(!content.needsOverflow);
}

// Must follow ShowTexts, whose strings it converts. The description set there is hidden and the
// Hindi block takes its place, even when there is no legacy font.
void GDPRWindowController::AdaptToHindi(const std::string& companyName) {
    for (const Ref<Text>& text : {headerText, termsText, privacyText, acceptText}) {
        UseLegacyFont(*text, hindiFontChankaya);
    }
    descriptionText->GetSceneObject().SetActive(false);
    hindiBlock->Show(companyName, hindiFontChankaya);
}

void GDPRWindowController::AdaptToThai() {
    for (const Ref<Text>& text : {headerText, termsText, privacyText, acceptText}) {
        text->SetFontSize(THAI_FONT_SIZE);
    }
    descriptionText->SetFontSize(THAI_DESCRIPTION_FONT_SIZE);
}

} // namespace Vexa
