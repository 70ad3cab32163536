#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Component.h"
#include "Services/AppCallbacks/IAppEventListener.h"

namespace Trelvik::AppCallbacks {

/// Sits on the container's context object and passes the application's callbacks on to the bound listeners.
class AppCallbacksProvider final : public Engine::Behaviour, public IAppCallbacksProvider {
public:
    static void Describe(Engine::Fields<AppCallbacksProvider>& fields);

    void AddListener(IAppEventListener& listener) override;

private:
    void Construct(const std::vector<IAppEventListener*>& listeners);
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;

    Engine::OrderedSet<IAppQuitListener*> _quitListeners;
    Engine::OrderedSet<IAppPauseListener*> _pauseListeners;
    Engine::OrderedSet<IAppUnpauseListener*> _unpauseListeners;
    bool _pauseStatus = false;
};

} // namespace Trelvik::AppCallbacks
