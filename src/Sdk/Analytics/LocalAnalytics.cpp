/*
 * Writes the events of two analytics services to one shared journal. Reports to the first go
 * through `Record`, which drops them until `Activate` has stored the settings, or when those turn
 * sending off. The session calls work on a flag and the time of the last pause to decide when a
 * new session begins.
 */
#include "Sdk/Analytics/LocalAnalytics.h"

#include "Engine/Application.h"
#include "Engine/Core/Fields.h"
#include "Engine/Host/IMachine.h"

namespace Sdk {

using namespace Engine;

REGISTER_INTERFACE(IAnalyticsSdk);
REGISTER_INTERFACE(IEventLogSdk);
REGISTER_TYPE(LocalAnalytics, IAnalyticsSdk, IEventLogSdk);

void LocalAnalytics::Describe(Fields<LocalAnalytics>& fields) {
    fields.Inject(&LocalAnalytics::_journal);
}

std::string LocalAnalytics::DeviceId() const {
    return Application::Current().Machine().DeviceIdentifier();
}

void LocalAnalytics::ResumeSession() {
    if (!_settings) {
        return;
    }
    // Taking the time also clears it, so one pause cannot end two sessions.
    const auto pausedAt = std::exchange(_pausedAt, std::nullopt);
    const bool timedOut = pausedAt && Application::Current().Machine().UtcNow() - *pausedAt >
                                          std::chrono::seconds(_settings->sessionTimeoutSeconds);
    // A session starts on the first resume, or after a pause longer than the timeout. With a
    // timeout of 10 seconds, a pause of 12 writes "session_start" and one of 8 writes nothing.
    if (!std::exchange(_isInSession, true) || timedOut) {
        Json parameters = Json::Object();
        parameters.Set("user", _settings->userProfileId);
        Record("session_start", std::move(parameters));
    }
}

void LocalAnalytics::PauseSession() {
    _pausedAt = Application::Current().Machine().UtcNow();
}

void LocalAnalytics::ReportEvent(const std::string& name, const std::string& parameters) {
    // The text is parsed before `Record` looks at the settings, so it has to be JSON even when
    // nothing will be written.
    Record(name, Json::Parse(parameters));
}

void LocalAnalytics::ReportError(const std::string& message, const std::string& stackTrace) {
    Json parameters = Json::Object();
    parameters.Set("message", message);
    parameters.Set("stack_trace", stackTrace);
    Record("error", std::move(parameters));
}

void LocalAnalytics::ReportUserProfile(const std::vector<UserProfileUpdate>& profile) {
    Json parameters = Json::Object();
    for (const auto& [attribute, value] : profile) {
        parameters.Set(attribute, value);
    }
    Record("user_profile", std::move(parameters));
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    Json object = Json::Object();
    for (const Parameter& parameter : parameters) {
        // Each alternative of the variant keeps its type, so numbers are not turned into text.
        object.Set(parameter.name, std::visit([](const auto& value) { return Json(value); }, parameter.value));
    }
    // The second service has no activation or settings of its own, so its events skip `Record` and
    // its checks.
    _journal->Add(name, std::move(object));
}

void LocalAnalytics::Record(const std::string& name, Json parameters) {
    if (!_settings || !_settings->dataSending) {
        return;
    }
    if (_settings->logs) {
        Log::Info("[Analytics] {} {}", name, parameters.ToString());
    }
    _journal->Add(name, std::move(parameters));
}

} // namespace Sdk
