/*
 * Registers the two tracking steps, whose shared DoStep only logs that the dialog is ignored on
 * this system. It shows nothing and leaves the context untouched, so callers can run it on demand.
 */
#include "Services/Publisher/Consent/Steps/AttSteps.h"

#include "Engine/Application.h"
#include "Engine/Core/Fields.h"
#include "Services/Publisher/Consent/ConsentLog.h"

namespace Vexa::Steps {

REGISTER_TYPE(AttStep, BaseStep);
REGISTER_TYPE(PrewarmedAttStep, AttStep);

void AttStep::Describe(Engine::Fields<AttStep>& fields) {
    fields.Add("callAttOnlyOnDemand", &AttStep::callAttOnlyOnDemand);
}

Engine::Task<> AttStep::DoStep(Settings /*settings*/, Localization /*localization*/, Context /*context*/) {
    Log("ATT dialog is ignored on {}", Engine::Application::Current().Machine().OperatingSystem());
    return {};
}

} // namespace Vexa::Steps
