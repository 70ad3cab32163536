#include "Services/IntenetConnection/InternetConnectionManager.h"

#include "Engine/Assets/Resources.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/Http.h"

#include <deque>

namespace Trelvik::IntenetConnection {

using namespace Engine;

namespace {

constexpr std::chrono::seconds TIMEOUT(5);
/// A probe needs only the status, so a longer answer is read no further and counts as none: a server that sends
/// without end costs no more than this.
constexpr std::size_t MOST_ANSWER_BYTES = 64 * 1024;
/// Each request has a thread of its own while it waits, so a poll asks only a few addresses at a time.
constexpr std::size_t MOST_IN_FLIGHT = 4;

/// Not a config, because the monitor ticks before those are loaded.
struct ConnectionProbe final : Asset {
    /// One answer is enough, so a long list asks many servers for nothing; the game ships one address.
    static constexpr std::size_t MOST_ADDRESSES = 16;

    static void Describe(Fields<ConnectionProbe>& fields) {
        fields.Add("addresses", &ConnectionProbe::addresses);
        fields.AfterRead(&ConnectionProbe::Check);
    }

    void Check() {
        if (addresses.size() > MOST_ADDRESSES) {
            throw FieldException("addresses", "a probe asks at most {} addresses, not {}", MOST_ADDRESSES,
                                 addresses.size());
        }
    }

    std::vector<std::string> addresses;
};

} // namespace

REGISTER_INTERFACE(IInternetConnectionManager);
REGISTER_TYPE(ConnectionProbe, Asset);
REGISTER_TYPE(InternetConnectionManager, IInternetConnectionManager, Initilization::IInitializableSync, ITickCallback);

InternetConnectionManager::InternetConnectionManager()
    : _addresses(Resources::Current().Load<ConnectionProbe>("ConnectionProbe").addresses) {}

void InternetConnectionManager::Tick() {
    // A poll that waits on silent addresses keeps the next from starting, so that no more than a few ever wait.
    if (!_isPolling && Time::Now() > _time + _interval) {
        Detach(UpdateState());
    }
}

Task<> InternetConnectionManager::UpdateState() {
    _time = Time::Now();
    _isPolling = true;
    std::deque<Task<bool>> probes;
    bool connected = false;
    for (auto next = _addresses.begin(); next != _addresses.end() || !probes.empty();) {
        for (; next != _addresses.end() && probes.size() < MOST_IN_FLIGHT; ++next) {
            probes.push_back(SendRequest(*next));
        }
        const bool answered = co_await probes.front();
        connected |= answered;
        probes.pop_front();
    }
    _isPolling = false;
    if (std::exchange(_isConnected, connected) != connected) {
        Log::Write(LogType::Log, connected ? "Internet connection restored" : "Internet connection lost");
        _connectionStateChanged.Invoke();
    }
}

Task<bool> InternetConnectionManager::SendRequest(std::string address) {
    const HttpResponse response = co_await Http::Get(address, TIMEOUT, MOST_ANSWER_BYTES);
    if (!response.IsSuccess()) {
        Log::Error("Error : {}", response.error);
    }
    co_return response.IsSuccess();
}

} // namespace Trelvik::IntenetConnection
