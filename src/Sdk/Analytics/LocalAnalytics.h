/*
 * Declares one object that serves as both analytics services, so their events share a journal and
 * its order. The settings double as the sign of activation.
 */
#pragma once

#include "Sdk/Analytics/EventJournal.h"
#include "Sdk/Analytics/IAnalyticsSdk.h"

#include <chrono>
#include <optional>

namespace Sdk {

/// Stands in for both analytics services by writing to the event journal. Beside the game's events it writes
/// "session_start", "error" and "user_profile".
class LocalAnalytics final : public IAnalyticsSdk, public IEventLogSdk {
public:
    static void Describe(Engine::Fields<LocalAnalytics>& fields);

    // Takes effect at once. A later call replaces the settings without starting a new session.
    void Activate(const AnalyticsSettings& settings) override { _settings = settings; }
    bool IsActivated() const override { return _settings.has_value(); }
    std::string DeviceId() const override;

    void ResumeSession() override;
    void PauseSession() override;

    void ReportEvent(const std::string& name, const std::string& parameters) override;
    void ReportError(const std::string& message, const std::string& stackTrace) override;
    void ReportUserProfile(const std::vector<UserProfileUpdate>& profile) override;
    void SendEventsBuffer() override { _journal->Flush(); }

    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;

private:
    void Record(const std::string& name, Engine::Json parameters);

    // Empty until `Activate`; without it, `ResumeSession` and `Record` do nothing.
    std::optional<AnalyticsSettings> _settings;
    bool _isInSession = false;
    // Set from a pause to the next resume after activation.
    std::optional<std::chrono::system_clock::time_point> _pausedAt;
    // Injected through `Describe`, and needed before any event is recorded or flushed.
    EventJournal* _journal = nullptr;
};

} // namespace Sdk
