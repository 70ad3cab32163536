/*
 * Activates the analytics service from the config and passes events and profile updates on to it.
 * Initialize activates the SDK and starts HandleActivation, which opens the adapter to events and
 * a frame later resumes the session. Events and profile updates have a queue each: SendOrQueue
 * sends directly when it can, and otherwise leaves the entry to a Flush task.
 */
#include "Scripts/Analytic/Adapters/AppMetricaAdapter.h"

#include "Engine/Application.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Preferences.h"
#include "Engine/Injection/Container.h"
#include "Engine/Tasks/Waits.h"
#include "Scripts/Analytic/ApplicationIdentityKey.h"

namespace Game::Adapters::AppMetrica {

using namespace Engine;
using namespace Trelvik;

REGISTER_TYPE(AppMetricaConfig, Configs::TypedConfig);
REGISTER_TYPE(AppMetricaAdapter, AnalyticsManager::Adapters::IAnalyticsAdapter, Initilization::IInitializableSync,
              AppCallbacks::IAppPauseListener, AppCallbacks::IAppUnpauseListener);

void AppMetricaConfig::Describe(Fields<AppMetricaConfig>& fields) {
    fields.Add("ApiKey", &AppMetricaConfig::ApiKey);
    fields.Add("ExceptionsReporting", &AppMetricaConfig::ExceptionsReporting);
    fields.Add("SessionTimeoutSec", &AppMetricaConfig::SessionTimeoutSec);
    fields.Add("LocationTracking", &AppMetricaConfig::LocationTracking);
    fields.Add("Logs", &AppMetricaConfig::Logs);
    fields.Add("FirstActivationAsUpdate", &AppMetricaConfig::FirstActivationAsUpdate);
    fields.Add("DataSendingEnable", &AppMetricaConfig::DataSendingEnable);
    fields.Add("ForcedEvents", &AppMetricaConfig::ForcedEvents);
}

void AppMetricaAdapter::Describe(Fields<AppMetricaAdapter>& fields) {
    fields.Inject(&AppMetricaAdapter::_configProvider, &AppMetricaAdapter::_sdk);
}

std::string AppMetricaAdapter::GetUserId() {
    // Being static, it resolves the SDK from the container instead of using the injected one. The
    // result is the device's id, not the profile id passed at activation.
    return Container::Current().Resolve<Sdk::IAnalyticsSdk>().DeviceId();
}

void AppMetricaAdapter::Initialize() {
    _config = _configProvider->Get<AppMetricaConfig>();
    _sdk->Activate({
        .apiKey = _config->ApiKey,
        .sessionTimeoutSeconds = _config->SessionTimeoutSec,
        .logs = _config->Logs,
        .firstActivationAsUpdate = _config->FirstActivationAsUpdate,
        .dataSending = _config->DataSendingEnable,
        .locationTracking = _config->LocationTracking,
        .userProfileId = Preferences::Current().GetString(APPLICATION_IDENTITY_KEY),
    });
    Detach(HandleActivation());
}

Task<> AppMetricaAdapter::HandleActivation() {
    // Set before the wait, so that events reported during that frame are accepted.
    _isInitialized = true;
    co_await NextFrame();
    _sdk->ResumeSession();
    if (_config->ExceptionsReporting) {
        _logReceived = Application::Current().LogMessageReceived.Add({this, &AppMetricaAdapter::HandleLog});
    }
    if (OnCompleteInit) {
        OnCompleteInit();
    }
    Log::Info("AppMetrica initialized");
}

void AppMetricaAdapter::HandleLog(const LogEntry& entry) {
    if (entry.type == LogType::Exception) {
        _sdk->ReportError(entry.message, entry.stackTrace);
    }
}

void AppMetricaAdapter::ReportEvent(Text name, const AnalyticsManager::Parameters& parameters) {
    if (_isInitialized) {
        SendOrQueue(_bufDataEvents, {name, parameters});
    }
}

void AppMetricaAdapter::ReportUserProfile(Sdk::UserProfileUpdate update) {
    // Unlike events, updates are not held back by _isInitialized: one made before activation waits
    // in its queue.
    SendOrQueue(_bufAttributes, std::move(update));
}

template <class Entry>
void AppMetricaAdapter::SendOrQueue(Queue<Entry>& queue, Entry entry) {
    // The empty check keeps the order: if the SDK becomes active while three entries wait, a
    // fourth lines up behind them instead of overtaking.
    if (_sdk->IsActivated() && queue.entries.empty()) {
        Send(entry);
        return;
    }
    queue.entries.push_back(std::move(entry));
    // One flush per queue is enough, because a running one also picks up entries added later. A
    // second would take entries from the same deque.
    if (queue.flush.IsCompleted()) {
        queue.flush = Flush(&queue.entries);
    }
}

template <class Entry>
Task<> AppMetricaAdapter::Flush(std::deque<Entry>* entries) {
    while (!entries->empty()) {
        if (_sdk->IsActivated()) {
            Log::Guarded([&] { Send(entries->front()); });
            // Removed only after the send, which works on a reference to this entry.
            entries->pop_front();
        }
        // Also reached while the SDK is inactive, so the loop checks for activation once a frame.
        co_await NextFrame();
    }
}

void AppMetricaAdapter::Send(const BufDataEvent& event) {
    _sdk->ReportEvent(event.Name, event.Parameters.ToString());
    // The name must match the configured one exactly.
    if (std::ranges::count(_config->ForcedEvents, event.Name) > 0) {
        _sdk->SendEventsBuffer();
    }
}

void AppMetricaAdapter::Send(const Sdk::UserProfileUpdate& update) {
    _sdk->ReportUserProfile({update});
}

} // namespace Game::Adapters::AppMetrica
