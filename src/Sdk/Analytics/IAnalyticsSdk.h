#pragma once

#include "Engine/Assets/Json.h"

#include <variant>

namespace Sdk {

struct AnalyticsSettings {
    std::string apiKey;
    /// A pause longer than this begins a new session.
    std::uint32_t sessionTimeoutSeconds = 0;
    bool logs = false;
    bool firstActivationAsUpdate = false;
    bool dataSending = true;
    bool locationTracking = false;
    std::string userProfileId;
};

/// One attribute of the player and its new value.
struct UserProfileUpdate {
    std::string attribute;
    Engine::Json value;
};

/// The service that collects the game's events. It buffers them and sends them when it sees fit.
class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;

    /// May take some frames; what is reported before `IsActivated` is lost.
    virtual void Activate(const AnalyticsSettings& settings) = 0;
    virtual bool IsActivated() const = 0;
    virtual std::string DeviceId() const = 0;

    virtual void ResumeSession() = 0;
    virtual void PauseSession() = 0;

    /// `parameters` is the text of a JSON object.
    virtual void ReportEvent(const std::string& name, const std::string& parameters) = 0;
    virtual void ReportError(const std::string& message, const std::string& stackTrace) = 0;
    virtual void ReportUserProfile(const std::vector<UserProfileUpdate>& profile) = 0;
    virtual void SendEventsBuffer() = 0;
};

/// A second analytics service, which takes typed parameters.
class IEventLogSdk {
public:
    struct Parameter {
        std::string name;
        std::variant<std::int64_t, double, std::string> value;

        bool operator==(const Parameter&) const = default;
    };

    virtual ~IEventLogSdk() = default;
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
};

} // namespace Sdk
