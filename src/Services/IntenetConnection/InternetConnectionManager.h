#pragma once

#include "Engine/Injection/Callbacks.h"
#include "Services/Initilization/IInitializable.h"
#include "Services/IntenetConnection/IInternetConnectionManager.h"

#include <string>

namespace Trelvik::IntenetConnection {

/// Asks for the addresses of the resource "ConnectionProbe" every few seconds of game time. One answer is enough.
class InternetConnectionManager final : public IInternetConnectionManager,
                                        public Initilization::IInitializableSync,
                                        public Engine::ITickCallback {
public:
    InternetConnectionManager();

    void Initialize() override { Engine::Detach(UpdateState()); }
    void Tick() override;

    bool IsConnected() const override { return _isConnected; }
    DisposableActions::DisposableAction<>& ConnectionStateChanged() override { return _connectionStateChanged; }

private:
    Engine::Task<> UpdateState();
    static Engine::Task<bool> SendRequest(std::string address);

    bool _isConnected = false;
    /// Whether a poll still waits on some of its addresses.
    bool _isPolling = false;
    DisposableActions::DisposableAction<> _connectionStateChanged;
    float _interval = 5;
    std::vector<std::string> _addresses;
    double _time = 0;
};

} // namespace Trelvik::IntenetConnection
