#pragma once

#include "Services/Publisher/Consent/Steps/BaseStep.h"

// The steps that talk to the consent-management service (the "CMP").
namespace Vexa::Steps {

/// Starts the service and does not wait for it, so that it gets ready while the player reads the terms.
class InitStep final : public BaseStep {
public:
    Engine::Task<> DoStep(Settings settings, Localization localization, Context context) override;
};

/// Waits a limited time for the service and, if that wants consent collected, without limit for the player's answer.
class CmpStep final : public BaseStep {
public:
    static constexpr float MaxTimeWaitingCmp = 20;

    Engine::Task<> DoStep(Settings settings, Localization localization, Context context) override;

private:
    /// False after a time-out.
    Engine::Task<bool> WaitForService(Context context);

    float _timeWaitingCmpStep = 0;
};

/// Shows the service's dialog again, at the player's wish.
class SettingsCmpStep final : public BaseStep {
public:
    bool IsStepReadyToDo(const UserConsentContext& context) const override { return context.HasServices(); }
    Engine::Task<> DoStep(Settings settings, Localization localization, Context context) override;
};

} // namespace Vexa::Steps
