#include "Services/Publisher/Consent/Steps/GdprStep.h"

#include "Engine/Core/Fields.h"
#include "Services/Publisher/Consent/ConsentLog.h"
#include "Services/Publisher/Consent/ConsentPreferences.h"
#include "Services/Publisher/Consent/UserConsentManager.h"

namespace Vexa::Steps {

REGISTER_TYPE(GdprStep, BaseStep);

Engine::Task<> GdprStep::DoStep(Settings /*settings*/, Localization /*localization*/, Context context) {
    Log("Gdpr step started");
    if (ConsentPreferences::GdprEverAnswered()) {
        Log("Found GDPR consent, skip the step.");
        co_return;
    }
    Log("There is no stored GDPR answer, so the custom window starts.");
    context->isGdprShownThisTime = true;
    co_await UserConsentManager::Instance().ShowGdprWindow(false);
}

} // namespace Vexa::Steps
