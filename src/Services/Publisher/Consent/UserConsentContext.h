#pragma once

#include "Sdk/Consent/IConsentSdk.h"
#include "Services/Publisher/Version.h"

#include <optional>

namespace Vexa {

enum class InternetConnectionStatus { Unknown, Connected, NotConnected };

/// What the steps have found out in this run.
struct UserConsentContext {
    Ostrel::Common::Version version;

    std::vector<Sdk::ServiceConsent> CmpConsents;
    std::optional<Sdk::ConsentReadyStatus> ConsentServiceReadyStatus;
    bool CmpInitializationError = false;

    bool isAttShownThisTime = false;
    bool isGdprShownThisTime = false;
    bool isCmpShownThisTime = false;

    /// Whether the consent service is ready and has anything to ask about.
    bool HasServices() const { return ConsentServiceReadyStatus && !ConsentServiceReadyStatus->consents.empty(); }
};

} // namespace Vexa
