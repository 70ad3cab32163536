#pragma once

#include "Engine/Core/Log.h"
#include "Sdk/Analytics/IAnalyticsSdk.h"
#include "Services/AnalyticsManager/IAnalyticsAdapter.h"
#include "Services/AppCallbacks/IAppEventListener.h"
#include "Services/Configs/IConfigProvider.h"
#include "Services/Initilization/IInitializable.h"

#include <deque>

namespace Game::Adapters::AppMetrica {

/// How the analytics service is activated.
class AppMetricaConfig final : public Trelvik::Configs::TypedConfig {
public:
    static void Describe(Engine::Fields<AppMetricaConfig>& fields);

    std::string ApiKey;
    bool ExceptionsReporting = true;
    std::uint32_t SessionTimeoutSec = 300;
    bool LocationTracking = false;
    bool Logs = false;
    bool FirstActivationAsUpdate = true;
    bool DataSendingEnable = true;
    /// The events that are sent at once instead of being buffered.
    std::vector<std::string> ForcedEvents;
};

/// Hands every game event to the analytics service. Until that is activated they queue, and then follow in order,
/// one a frame. Events before the adapter's own start-up step are lost.
class AppMetricaAdapter final : public Trelvik::AnalyticsManager::Adapters::IAnalyticsAdapter,
                                public Trelvik::Initilization::IInitializableSync,
                                public Trelvik::AppCallbacks::IAppPauseListener,
                                public Trelvik::AppCallbacks::IAppUnpauseListener {
public:
    static void Describe(Engine::Fields<AppMetricaAdapter>& fields);
    static std::string GetUserId();

    /// Called once, a frame after the start-up step.
    Engine::Delegate<> OnCompleteInit;

    void Initialize() override;
    bool IsInitialized() const override { return _isInitialized; }

    void ReportEvent(Text name, const Trelvik::AnalyticsManager::Parameters& parameters) override;
    void ReportUserProfile(Sdk::UserProfileUpdate update);
    void SendAdRevenue(Text, double, Text, Text, Text, Text) override {}

    void OnPause() override { _sdk->PauseSession(); }
    void OnUnpause() override { _sdk->ResumeSession(); }

private:
    struct BufDataEvent {
        std::string Name;
        Trelvik::AnalyticsManager::Parameters Parameters;
    };

    template <class Entry>
    struct Queue {
        std::deque<Entry> entries;
        Engine::Task<> flush;
    };

    Engine::Task<> HandleActivation();
    void HandleLog(const Engine::LogEntry& entry);

    template <class Entry>
    void SendOrQueue(Queue<Entry>& queue, Entry entry);
    template <class Entry>
    Engine::Task<> Flush(std::deque<Entry>* entries);
    void Send(const BufDataEvent& event);
    void Send(const Sdk::UserProfileUpdate& update);

    bool _isInitialized = false;
    Queue<BufDataEvent> _bufDataEvents;
    Queue<Sdk::UserProfileUpdate> _bufAttributes;
    Engine::Ref<AppMetricaConfig> _config;

    Trelvik::Configs::IConfigProvider* _configProvider = nullptr;
    Sdk::IAnalyticsSdk* _sdk = nullptr;
    Engine::Connection _logReceived;
};

} // namespace Game::Adapters::AppMetrica
