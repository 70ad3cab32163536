#pragma once

#include "Engine/Core/Delegate.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Text.h"

namespace Vexa {

/// The Hindi description. The company's name has a text of its own, because the legacy font has no Latin letters.
class HindiBlockController final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<HindiBlockController>& fields);

    void Show(const std::string& companyName, Engine::Ref<Engine::Font> legacyFont);

private:
    Engine::Ref<Engine::Text> companyNameText;
    Engine::Ref<Engine::Text> bodyText;
};

/// The window that asks the player to accept the terms of service and the privacy policy.
class GDPRWindowController final : public Engine::Behaviour {
public:
    struct Content {
        std::string header, description, terms, privacy, accept;
        std::string termsLink, privacyLink;
        bool isHindi = false;
        /// The texts are in the order in which they are seen, so they must be neither reordered nor wrapped.
        bool needsOverflow = false;
        bool isThai = false;
        std::string companyName;
        Engine::Ref<Engine::Sprite> companyLogo, secondLogo;
        std::string languageCode;
    };

    static void Describe(Engine::Fields<GDPRWindowController>& fields);

    void Initialize(const Content& content, Engine::Delegate<> onAccept);

private:
    void ShowLogos(const Content& content);
    void ShowTexts(const Content& content);
    void AdaptToHindi(const std::string& companyName);
    void AdaptToThai();

    Engine::Ref<Engine::Image> companyLogo;
    Engine::Ref<Engine::Image> secondLogo;
    Engine::Ref<Engine::Text> headerText;
    Engine::Ref<Engine::Text> descriptionText;
    Engine::Ref<Engine::Text> termsText;
    Engine::Ref<Engine::Text> privacyText;
    Engine::Ref<Engine::Text> acceptText;
    Engine::Ref<Engine::Button> termsButton;
    Engine::Ref<Engine::Button> privacyButton;
    Engine::Ref<Engine::Button> acceptButton;
    Engine::Ref<HindiBlockController> hindiBlock;
    Engine::Ref<Engine::SceneObject> isoIosText;
    /// Off in the template. The window may open before the game has one of its own.
    Engine::Ref<Engine::EventSystem> eventSystem;

    Engine::Ref<Engine::Font> defaultFont;
    Engine::Ref<Engine::Font> thaiFont;
    /// A font of the Kruti Dev encoding. Without one, Hindi is shaped from Unicode.
    Engine::Ref<Engine::Font> hindiFontChankaya;
};

} // namespace Vexa
