#pragma once

namespace Trelvik::AppCallbacks {

/// A service that wants to hear of the application's pause, resumption or end.
class IAppEventListener {
public:
    virtual ~IAppEventListener() = default;
};

class IAppQuitListener : public virtual IAppEventListener {
public:
    virtual void OnQuit() = 0;
};

class IAppPauseListener : public virtual IAppEventListener {
public:
    virtual void OnPause() = 0;
};

class IAppUnpauseListener : public virtual IAppEventListener {
public:
    virtual void OnUnpause() = 0;
};

class IAppCallbacksProvider {
public:
    virtual ~IAppCallbacksProvider() = default;

    /// For good: the listener must outlive the provider.
    virtual void AddListener(IAppEventListener& listener) = 0;
};

} // namespace Trelvik::AppCallbacks
