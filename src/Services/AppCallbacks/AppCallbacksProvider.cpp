/*
 * Sorts listeners by the callbacks they implement and passes the application's quit, pause and
 * resume on to them. Injected listeners and those added later both go through AddListener, and
 * each callback then walks just its own set.
 */
#include "Services/AppCallbacks/AppCallbacksProvider.h"

#include "Engine/Core/Fields.h"

namespace Trelvik::AppCallbacks {
namespace {

// The cast has to be dynamic, since the listener interfaces derive virtually from
// IAppEventListener and a static downcast from a virtual base does not compile. A listener without
// this interface is passed over.
template <class Listener>
void File(IAppEventListener& listener, Engine::OrderedSet<Listener*>& listeners) {
    if (auto* match = dynamic_cast<Listener*>(&listener)) {
        listeners.Add(match);
    }
}

template <class Listener>
void Tell(const Engine::OrderedSet<Listener*>& listeners, void (Listener::*callback)()) {
    for (Listener* listener : listeners) {
        (listener->*callback)();
    }
}

} // namespace

REGISTER_INTERFACE(IAppCallbacksProvider);
REGISTER_INTERFACE(IAppEventListener);
REGISTER_INTERFACE(IAppQuitListener, IAppEventListener);
REGISTER_INTERFACE(IAppPauseListener, IAppEventListener);
REGISTER_INTERFACE(IAppUnpauseListener, IAppEventListener);
REGISTER_TYPE(AppCallbacksProvider, Engine::Behaviour, IAppCallbacksProvider);

void AppCallbacksProvider::Describe(Engine::Fields<AppCallbacksProvider>& fields) {
    fields.Inject(&AppCallbacksProvider::Construct);
}

void AppCallbacksProvider::Construct(const std::vector<IAppEventListener*>& listeners) {
    for (IAppEventListener* listener : listeners) {
        AddListener(*listener);
    }
}

// One object may land in several sets: a listener for both pause and quit is filed twice and hears
// of both.
void AppCallbacksProvider::AddListener(IAppEventListener& listener) {
    File(listener, _quitListeners);
    File(listener, _pauseListeners);
    File(listener, _unpauseListeners);
}

void AppCallbacksProvider::OnApplicationQuit() {
    Tell(_quitListeners, &IAppQuitListener::OnQuit);
}

void AppCallbacksProvider::OnApplicationPause(bool paused) {
    // Stores the new state and compares the old one, so only changes are passed on. From the
    // initial false, the calls false, true, true, false lead to one OnPause and one OnUnpause.
    if (std::exchange(_pauseStatus, paused) == paused) {
        return;
    }
    if (paused) {
        Tell(_pauseListeners, &IAppPauseListener::OnPause);
    } else {
        Tell(_unpauseListeners, &IAppUnpauseListener::OnUnpause);
    }
}

} // namespace Trelvik::AppCallbacks
