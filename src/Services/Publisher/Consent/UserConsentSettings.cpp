#include "Services/Publisher/Consent/UserConsentSettings.h"

#include "Engine/Core/Fields.h"
#include "Services/Publisher/Consent/Steps/GdprStep.h"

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
    fields.Required("popupTemplate", &UserConsentSettings::popupTemplate);
    fields.Required("initStep", &UserConsentSettings::initStep);
    fields.Required("prewarmedAttVexaStep", &UserConsentSettings::prewarmedAttVexaStep);
    fields.Required("settingsCmpStep", &UserConsentSettings::settingsCmpStep);
    fields.Required("steps", &UserConsentSettings::steps);
    fields.AfterRead(&UserConsentSettings::Check);
}

void UserConsentSettings::Check() {
    if (!FirstStep<Steps::GdprStep>() || !FirstStep<Steps::CmpStep>()) {
        throw Engine::FieldException("steps", "the flow needs a GdprStep and a CmpStep among its steps");
    }
}

} // namespace Vexa
