#include "Services/Publisher/Consent/Steps/CmpSteps.h"

#include "Engine/Application.h"
#include "Engine/Core/Build.h"
#include "Engine/Core/Fields.h"
#include "Engine/Injection/Container.h"
#include "Engine/Tasks/Waits.h"
#include "Services/Publisher/Consent/ConsentLog.h"
#include "Services/Publisher/Consent/ConsentPreferences.h"
#include "Services/Publisher/Consent/UserConsentSettings.h"

using namespace Engine;

namespace Vexa::Steps {
namespace {

constexpr std::chrono::milliseconds SERVICE_TIMEOUT{10'000};
constexpr float OFFLINE_WAITING_TIME = 5;

struct SettingsDialog {
    bool isShowing = false;
};

Sdk::IConsentSdk& Service() {
    return Container::Current().Resolve<Sdk::IConsentSdk>();
}

const char* TextOf(bool flag) {
    return flag ? "True" : "False";
}

void LogMediation(const std::vector<Sdk::MediatedConsent>& applied) {
    Log("Consent Mediation: here we go!");
    for (const auto& [name, id, mediated] : applied) {
        Log("Applied to: {} with id {}. Mediated: {}", name, id, TextOf(mediated));
    }
    Log("Consent Mediation: thats all!");
}

void ApplyConsent(const Sdk::ConsentResponse& response, UserConsentContext& context) {
    Log("CMP consents received {}", response.consents.size());
    context.CmpConsents.insert(context.CmpConsents.end(), response.consents.begin(), response.consents.end());
    ConsentPreferences::SetCmpAnswered();
}

Task<> CollectConsent(BaseStep::Context context) {
    const auto response = std::make_shared<std::optional<Sdk::ConsentResponse>>();
    Service().ShowFirstLayer([response](const Sdk::ConsentResponse& answer) { *response = answer; });
    Log("Waiting for CMP consent.");
    co_await WaitUntil([response] { return response->has_value(); });
    Log("Waiting for CMP consent is done.");
    ApplyConsent(**response, *context);
}

} // namespace

REGISTER_TYPE(InitStep, BaseStep);
REGISTER_TYPE(CmpStep, BaseStep);
REGISTER_TYPE(SettingsCmpStep, BaseStep);

Task<> InitStep::DoStep(Settings settings, Localization /*localization*/, Context context) {
    if (settings->ConsentServiceId().empty()) {
        LogError("The consent service's settings id is missing from the User Consent Settings!");
        co_return;
    }
    ConsentPreferences::SaveVersionOfVexaAsCurrent(context->version);
    Service().Configure({
        .rulesetId = settings->ConsentServiceId(),
        .initializationTimeout = SERVICE_TIMEOUT,
        .requestTimeout = SERVICE_TIMEOUT,
        .debugLogging = IS_DEBUG_BUILD,
        .consentMediation = true,
        .requiresAnswer = true,
    });
    Service().SubscribeToMediation(LogMediation);
    Service().NameSceneObject();

    co_await NextFrame();
    Service().Initialize(
        [context](const Sdk::ConsentReadyStatus& status) {
            context->ConsentServiceReadyStatus = status;
            Log("CMP is ready. Should collect consent: {}, region: {}, consents: {}, location: {}",
                TextOf(status.shouldCollectConsent), status.region, status.consents.size(), status.location);
        },
        [context](const std::string& error) {
            LogWarning("CMP initialization failed: {}", error);
            context->CmpInitializationError = true;
        });
}

Task<> CmpStep::DoStep(Settings /*settings*/, Localization /*localization*/, Context context) {
    Log("CMP step started. Waiting for the consent service.");
    if (!co_await WaitForService(context)) {
        Log("CMP step skipped because of timeout. Probably poor internet connection.");
        co_return;
    }
    if (context->CmpInitializationError) {
        Log("CMP step skipped because of the consent service's initialization error.");
        co_return;
    }
    if (!context->ConsentServiceReadyStatus) {
        Log("CMP ready status not gained!");
        co_return;
    }

    const Sdk::ConsentReadyStatus status = *context->ConsentServiceReadyStatus;
    Log("Waiting for init is complete. Should collect consent {} geo is {}", TextOf(status.shouldCollectConsent),
        status.region);
    if (!status.shouldCollectConsent) {
        Log("CMP step skipped because the consent service said so. The user's region is {}", status.region);
        co_return;
    }
    context->isCmpShownThisTime = true;
    co_await CollectConsent(context);
}

Task<bool> CmpStep::WaitForService(Context context) {
    _timeWaitingCmpStep = 0;
    if (!Application::Current().Machine().IsNetworkReachable()) {
        Log("CMP step waiting is set to 5, since there is no internet connection.");
        _timeWaitingCmpStep = MaxTimeWaitingCmp - OFFLINE_WAITING_TIME;
    }
    while (!Service().IsInitialized() && !context->CmpInitializationError) {
        _timeWaitingCmpStep += Time::DeltaTime(Clock::Unscaled);
        if (_timeWaitingCmpStep > MaxTimeWaitingCmp) {
            co_return false;
        }
        co_await NextFrame();
    }
    co_return true;
}

Task<> SettingsCmpStep::DoStep(Settings /*settings*/, Localization /*localization*/, Context context) {
    if (std::exchange(RunState<SettingsDialog>().isShowing, true)) {
        Log("Another instance of settings is showing, or preparing to show!");
        co_return;
    }
    Log("Show CMP not from start flow!");
    try {
        co_await CollectConsent(context);
    } catch (...) {
        RunState<SettingsDialog>().isShowing = false;
        throw;
    }
    RunState<SettingsDialog>().isShowing = false;
}

} // namespace Vexa::Steps
