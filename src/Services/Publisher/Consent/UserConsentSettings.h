#pragma once

#include "Services/Publisher/Consent/GDPRWindowController.h"
#include "Services/Publisher/Consent/Steps/AttSteps.h"
#include "Services/Publisher/Consent/Steps/CmpSteps.h"

namespace Vexa {

/// The consent flow's steps, and all in its terms window that depends on the publisher.
class UserConsentSettings final : public Engine::Asset {
public:
    static constexpr const char* GdprSettingsFileName = "UserConsentSettings";
    static constexpr const char* GdprSettingsDefaultsFileName = "UserConsentDefaultSettings";

    static void Describe(Engine::Fields<UserConsentSettings>& fields);

    /// The consent service's ruleset.
    const std::string& ConsentServiceId() const { return consentServiceId; }
    const GDPRWindowController& PopupTemplate() const { return *popupTemplate; }
    /// The first of the steps that is of that kind, if there is one.
    template <class Step>
    Step* FirstStep() const {
        for (const Engine::Ref<Steps::BaseStep>& step : steps) {
            if (auto* match = dynamic_cast<Step*>(step.Get())) {
                return match;
            }
        }
        return nullptr;
    }

    std::string termsLink;
    std::string privacyLink;
    std::string termsLinkIos;
    std::string privacyLinkIos;
    std::string companyName;
    Engine::Ref<Engine::Sprite> companyLogo;
    Engine::Ref<Engine::Sprite> secondLogo;

    Engine::Ref<Steps::InitStep> initStep;
    Engine::Ref<Steps::PrewarmedAttStep> prewarmedAttVexaStep;
    Engine::Ref<Steps::SettingsCmpStep> settingsCmpStep;
    std::vector<Engine::Ref<Steps::BaseStep>> steps;

private:
    /// Throws `DataException` for steps that leave out what every flow asks.
    void Check();

    std::string consentServiceId;
    Engine::Ref<GDPRWindowController> popupTemplate;
};

} // namespace Vexa
