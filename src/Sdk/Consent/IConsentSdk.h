#pragma once

#include "Engine/Core/Delegate.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace Sdk {

struct ConsentOptions {
    std::string rulesetId;
    std::chrono::milliseconds initializationTimeout{0};
    std::chrono::milliseconds requestTimeout{0};
    bool debugLogging = false;
    /// Whether the service itself passes each answer on to the services that it concerns.
    bool consentMediation = false;
    /// Whether the dialog stays until it is answered.
    bool requiresAnswer = false;
};

/// Whether the player lets one outside service process their data.
struct ServiceConsent {
    std::string id;
    std::string name;
    bool granted = false;

    bool operator==(const ServiceConsent&) const = default;
};

struct ConsentReadyStatus {
    bool shouldCollectConsent = false;
    /// The body of rules that applies to the player.
    std::string region;
    std::string location;
    std::vector<ServiceConsent> consents;
};

struct ConsentResponse {
    std::vector<ServiceConsent> consents;
};

/// What became of passing an answer on to one service.
struct MediatedConsent {
    std::string name;
    std::string id;
    bool mediated = false;
};

/// A consent-management service. It calls every handler on the main thread.
class IConsentSdk {
public:
    using ErrorHandler = std::function<void(const std::string&)>;

    /// The ad-mediation service among the service consents.
    static constexpr std::string_view AD_SERVICE_ID = "ad-mediation";

    virtual ~IConsentSdk() = default;

    virtual void Configure(const ConsentOptions& options) = 0;
    virtual void SubscribeToMediation(std::function<void(const std::vector<MediatedConsent>&)> handler) = 0;

    /// Gives the scene object that the service keeps its dialog under the service's name.
    virtual void NameSceneObject() = 0;

    /// Later calls one of the handlers, or neither if the service cannot be reached.
    virtual void Initialize(std::function<void(const ConsentReadyStatus&)> onReady, ErrorHandler onError) = 0;
    virtual bool IsInitialized() const = 0;

    /// Shows the consent dialog.
    virtual void ShowFirstLayer(std::function<void(const ConsentResponse&)> onResponse) = 0;

    /// Forgets the player's answer.
    virtual void ClearUserSession(std::function<void()> onSuccess, ErrorHandler onError) = 0;

    /// The player's answer, of this run or an earlier one; empty if there is none. Known before the initialisation too.
    virtual std::vector<ServiceConsent> Consents() const = 0;

    /// False as long as the player has not answered.
    bool Refuses(std::string_view serviceId) const {
        return std::ranges::any_of(Consents(), [&](const auto& each) { return each.id == serviceId && !each.granted; });
    }

    /// Raised when the player has answered, and when the answer has been forgotten.
    Engine::Signal<> ConsentsChanged;
};

} // namespace Sdk
