#include "Services/Publisher/Consent/UserConsentSettings.h"

#include "Engine/Core/Fields.h"

namespace Vexa {

REGISTER_TYPE(UserConsentSettings, Engine::Asset);

void UserConsentSettings::Describe(Engine::Fields<UserConsentSettings>& fields) {
    fields.Add("consentServiceId", &UserConsentSettings::consentServiceId);
    fields.Add("termsLink", &UserConsentSettings::termsLink);
    fields.Add("privacyLink", &UserConsentSettings::privacyLink);
    fields.Add("termsLinkIos", &UserConsentSettings::termsLinkIos);
    fields.Add("privacyLinkIos", &UserConsentSettings::privacyLinkIos);
    fields.Add("companyName", &UserConsentSettings::companyName);
    fields.Add("companyLogo", &UserConsentSettings::companyLogo);
    fields.Add("secondLogo", &UserConsentSettings::secondLogo);
    fields.Add("popupTemplate", &UserConsentSettings::popupTemplate);
    fields.Add("initStep", &UserConsentSettings::initStep);
    fields.Add("prewarmedAttVexaStep", &UserConsentSettings::prewarmedAttVexaStep);
    fields.Add("settingsCmpStep", &UserConsentSettings::settingsCmpStep);
    fields.Add("steps", &UserConsentSettings::steps);
}

} // namespace Vexa
