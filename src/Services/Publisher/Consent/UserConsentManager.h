#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Tasks/Task.h"
#include "Services/Publisher/Consent/ATTDialog.h"
#include "Services/Publisher/Consent/UserConsentContext.h"

namespace Vexa {

class UserConsentLocalization;
class UserConsentSettings;

namespace Steps {
class BaseStep;
class CmpStep;
class GdprStep;
} // namespace Steps

/// Asks the player, once for each installation, to accept the terms and to answer the consent service's dialog.
class UserConsentManager {
public:
    static constexpr Ostrel::Common::Version ManagerVersion{5, 6, 0};
    static constexpr const char* GdprLocalizationFileName = "UserConsentLocalization";

    /// Throws if the settings asset is missing, or lacks the terms step or the consent step.
    static UserConsentManager& Instance();
    UserConsentManager();

    /// Runs the steps in order, over as many frames as they take. If one fails, the callback is not called and the
    /// returned task fails.
    Engine::Task<> StartFlow(std::function<void()> onFlowFinished);

    /// Whether the consent dialog has been answered and can be opened again.
    bool NeedShowCmpButton() const;
    Engine::Task<> ShowCmpFromSettings();
    bool CmpIsReadyButNotShown() const;
    Engine::Task<> TryShowCmpIfNeverShown();

    /// Completes when the player has accepted, which is stored only if it is not `fromSettings`. A language code
    /// switches the language for good.
    Engine::Task<> ShowGdprWindow(bool fromSettings, std::string languageCode = "");
    bool GdprConsent() const;
    /// Forgets both answers, so that the next start asks again.
    void RemoveConsent();

    Engine::Task<> ShowAtt();
    void CheckATTStatus(const ATTDialog::StatusCallback& callback) const { ATTDialog::GetStatus(callback); }
    bool IsIosAttVersion() const { return false; }

    const UserConsentContext& Context() const { return *_userConsentContext; }

private:
    void CheckSteps();
    Engine::Task<> StartFlowInternal(std::function<void()> onFlowFinished);
    Engine::Task<> Run(Steps::BaseStep& step);

    std::shared_ptr<UserConsentContext> _userConsentContext;
    Engine::Ref<UserConsentSettings> _userConsentSettings;
    Engine::Ref<UserConsentLocalization> _userConsentLocalization;
    Engine::Ref<Steps::GdprStep> _gdprVexaStep;
    Engine::Ref<Steps::CmpStep> _cmpVexaStep;
};

} // namespace Vexa
