#include "Services/Publisher/Consent/UserConsentManager.h"

#include "Engine/Assets/Resources.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Core/RunState.h"
#include "Engine/Injection/Container.h"
#include "Engine/Tasks/Waits.h"
#include "Services/Publisher/Consent/ConsentLog.h"
#include "Services/Publisher/Consent/ConsentPreferences.h"
#include "Services/Publisher/Consent/Localization/UserConsentLocalization.h"
#include "Services/Publisher/Consent/Steps/GdprStep.h"
#include "Services/Publisher/Consent/UserConsentSettings.h"

#include <utility>

using namespace Engine;

namespace Vexa {
namespace {

GDPRWindowController::Content WindowContent(const UserConsentSettings& settings,
                                            const UserConsentLocalization& localization) {
    return {
        .header = localization.Header(),
        .description = localization.Description(settings.companyName),
        .terms = localization.TermsButton(),
        .privacy = localization.PrivacyButton(),
        .accept = localization.AcceptButton(),
        .termsLink = settings.termsLink,
        .privacyLink = settings.privacyLink,
        .isHindi = localization.IsHindi(),
        .needsOverflow = localization.NeedsOverflow(),
        .isThai = localization.IsThai(),
        .companyName = settings.companyName,
        .companyLogo = settings.companyLogo,
        .secondLogo = settings.secondLogo,
        .languageCode = localization.LanguageIso(),
    };
}

} // namespace

UserConsentManager& UserConsentManager::Instance() {
    return RunState<UserConsentManager>();
}

UserConsentManager::UserConsentManager()
    : _userConsentContext(std::make_shared<UserConsentContext>(UserConsentContext{ManagerVersion})),
      _userConsentSettings(
          Resources::Current().TryLoad<UserConsentSettings>(UserConsentSettings::GdprSettingsFileName)) {
    if (!_userConsentSettings) {
        throw InvalidOperationException("{}Can't find User Consent Settings under Resources folder!", LOG_PREFIX);
    }
    _userConsentLocalization = Resources::Current().Load<UserConsentLocalization>(GdprLocalizationFileName);
    CheckSteps();
    Log("{} version initialized!", ManagerVersion.ToString());
    Log("Consent service ruleset: {}", _userConsentSettings->ConsentServiceId());
}

Task<> UserConsentManager::StartFlow(std::function<void()> onFlowFinished) {
    return StartFlowInternal(std::move(onFlowFinished));
}

bool UserConsentManager::NeedShowCmpButton() const {
    return Context().HasServices() && ConsentPreferences::CmpEverShown();
}

Task<> UserConsentManager::ShowCmpFromSettings() {
    return Run(*_userConsentSettings->settingsCmpStep);
}

bool UserConsentManager::CmpIsReadyButNotShown() const {
    return !Context().CmpInitializationError && Context().HasServices() && !ConsentPreferences::CmpEverShown();
}

Task<> UserConsentManager::TryShowCmpIfNeverShown() {
    if (!CmpIsReadyButNotShown()) {
        Log("CMP was already shown, is not ready or is not necessary.");
        return {};
    }
    Log("CMP was never shown, so it is shown now.");
    return Run(*_cmpVexaStep);
}

Task<> UserConsentManager::ShowGdprWindow(bool fromSettings, std::string languageCode) {
    if (!languageCode.empty()) {
        _userConsentLocalization->SetLanguage(languageCode);
    }

    const Ref window = Instantiate(_userConsentSettings->PopupTemplate());
    const auto confirmed = std::make_shared<bool>(false);
    window->Initialize(WindowContent(*_userConsentSettings, *_userConsentLocalization), [=] {
        if (!std::exchange(*confirmed, true) && !fromSettings) {
            ConsentPreferences::SetGdprAccepted();
            Log("GDPR consent received!");
        }
        Destroy(window->GetSceneObject());
    });

    if (!fromSettings) {
        Log("GDPR window is shown! Wait for confirmation");
    }
    co_await WaitUntil([confirmed] { return *confirmed; });
}

bool UserConsentManager::GdprConsent() const {
    return ConsentPreferences::GdprConsent();
}

void UserConsentManager::RemoveConsent() {
    ConsentPreferences::ResetGdprAnswered();
    Container::Current().Resolve<Sdk::IConsentSdk>().ClearUserSession(
        ConsentPreferences::ResetCmpAnswered,
        [](const std::string& error) { Log("Something got wrong while removing CMP consent. Details: {}", error); });
}

Task<> UserConsentManager::ShowAtt() {
    return Run(*_userConsentSettings->prewarmedAttVexaStep);
}

void UserConsentManager::CheckSteps() {
    _gdprVexaStep = _userConsentSettings->FirstStep<Steps::GdprStep>();
    _cmpVexaStep = _userConsentSettings->FirstStep<Steps::CmpStep>();
    if (!_gdprVexaStep || !_cmpVexaStep) {
        throw InvalidOperationException("{}Can't find GDPR or CMP step in User Consent Settings! They are necessary!",
                                        LOG_PREFIX);
    }
}

Task<> UserConsentManager::StartFlowInternal(std::function<void()> onFlowFinished) {
    co_await Run(*_userConsentSettings->initStep);
    for (const Ref<Steps::BaseStep>& step : _userConsentSettings->steps) {
        if (step->IsStepReadyToDo(Context())) {
            co_await Run(*step);
        } else {
            Log("{} is skipped!", TypeOf(*step).Name());
        }
    }
    Log("Vexa flow finished!");
    if (onFlowFinished) {
        onFlowFinished();
    }
}

Task<> UserConsentManager::Run(Steps::BaseStep& step) {
    return step.DoStep(_userConsentSettings, _userConsentLocalization, _userConsentContext);
}

} // namespace Vexa
