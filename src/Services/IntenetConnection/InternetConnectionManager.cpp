#include "Services/IntenetConnection/InternetConnectionManager.h"

#include "Engine/Assets/Resources.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/Http.h"

namespace Trelvik::IntenetConnection {

using namespace Engine;

namespace {

constexpr std::chrono::seconds TIMEOUT(5);

/// Not a config, because the monitor ticks before those are loaded.
struct ConnectionProbe final : Asset {
    static void Describe(Fields<ConnectionProbe>& fields) { fields.Add("addresses", &ConnectionProbe::addresses); }

    std::vector<std::string> addresses;
};

} // namespace

REGISTER_INTERFACE(IInternetConnectionManager);
REGISTER_TYPE(ConnectionProbe, Asset);
REGISTER_TYPE(InternetConnectionManager, IInternetConnectionManager, Initilization::IInitializableSync, ITickCallback);

InternetConnectionManager::InternetConnectionManager()
    : _addresses(Resources::Current().Load<ConnectionProbe>("ConnectionProbe").addresses) {}

void InternetConnectionManager::Tick() {
    if (Time::Now() > _time + _interval) {
        Detach(UpdateState());
    }
}

Task<> InternetConnectionManager::UpdateState() {
    _time = Time::Now();
    std::vector<Task<bool>> probes;
    for (const std::string& address : _addresses) {
        probes.push_back(SendRequest(address));
    }
    bool connected = false;
    for (const Task<bool>& probe : probes) {
        const bool answered = co_await probe;
        connected |= answered;
    }
    if (std::exchange(_isConnected, connected) != connected) {
        Log::Write(LogType::Log, connected ? "Internet connection restored" : "Internet connection lost");
        _connectionStateChanged.Invoke();
    }
}

Task<bool> InternetConnectionManager::SendRequest(std::string address) {
    const HttpResponse response = co_await Http::Get(address, TIMEOUT);
    if (!response.IsSuccess()) {
        Log::Error("Error : {}", response.error);
    }
    co_return response.IsSuccess();
}

} // namespace Trelvik::IntenetConnection
