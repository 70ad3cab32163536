#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tasks/Task.h"
#include "Services/Publisher/Consent/UserConsentContext.h"

namespace Vexa {

class UserConsentLocalization;
class UserConsentSettings;

namespace Steps {

/// One stage of the consent flow.
class BaseStep : public Engine::Asset {
public:
    using Settings = Engine::Ref<UserConsentSettings>;
    using Localization = Engine::Ref<UserConsentLocalization>;
    using Context = std::shared_ptr<UserConsentContext>;

    /// The start flow skips a step that is not.
    virtual bool IsStepReadyToDo(const UserConsentContext& /*context*/) const { return true; }
    virtual Engine::Task<> DoStep(Settings settings, Localization localization, Context context) = 0;
};

} // namespace Steps
} // namespace Vexa
