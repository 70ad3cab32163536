#pragma once

#include "Services/Publisher/Consent/Steps/BaseStep.h"

namespace Vexa::Steps {

/// Asks for permission to track, which only iOS requires.
class AttStep : public BaseStep {
public:
    static void Describe(Engine::Fields<AttStep>& fields);

    bool IsStepReadyToDo(const UserConsentContext& /*context*/) const override { return false; }
    Engine::Task<> DoStep(Settings settings, Localization localization, Context context) override;

private:
    bool callAttOnlyOnDemand = false;
};

/// The tracking step that the game can run at a moment of its own choice.
class PrewarmedAttStep final : public AttStep {};

} // namespace Vexa::Steps
