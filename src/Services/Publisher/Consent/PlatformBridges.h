#pragma once

#include "Engine/Scene/Component.h"

#include <atomic>
#include <functional>

namespace Vexa {

// The objects to which iOS addresses its messages. They have nothing to do on other systems.
class iOSBridge final : public Engine::Behaviour {};
class iOSBridgeListener final : public Engine::Behaviour {};

/// Brings the outcome of a system dialog to the main thread: calls back at the end of a frame, then removes its object.
class SettingsCMPMainThreadCallbackDispatcher final : public Engine::Behaviour {
public:
    void SetCallback(std::function<void(bool)> callback) { _callback = std::move(callback); }
    /// May be called on any thread.
    void SetResult(bool result);

private:
    void LateUpdate() override;

    std::function<void(bool)> _callback;
    std::atomic<bool> _result = false;
    std::atomic<bool> _isReady = false;
};

} // namespace Vexa
