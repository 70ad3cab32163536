#pragma once

#include "Engine/Core/Type.h"
#include "Events/DisposableActions/DisposableAction.h"

namespace Trelvik::UIFramework::Windows {

/// A window as its manager drives it.
class IWindow {
public:
    virtual ~IWindow() = default;

    /// Raised when the opening animation is over.
    virtual DisposableActions::DisposableAction<>& OpenedAction() = 0;
    /// Raised as it is destroyed or hidden.
    virtual DisposableActions::DisposableAction<>& ClosedAction() = 0;
    virtual bool CloseOthersOnOpen() const = 0;
    virtual bool CanPool() const = 0;
    /// Whether it has ever been opened.
    virtual bool IsCreated() const = 0;
    virtual Engine::Task<> PlayOpen() = 0;
    virtual Engine::Task<> PlayClose() = 0;
    virtual void Destroy() = 0;
};

/// A window that needs nothing to open. It is initialized for each opening, before its animation.
class IDefaultWindow : public virtual IWindow {
public:
    virtual void Initialize() = 0;
};

/// Marks a payload that an asset can hold.
class IWindowPayload {
public:
    virtual ~IWindowPayload() = default;
};

template <class TPayload = void>
class IPayloadWindow;

/// A window that opens with a payload of a class known only at run time.
template <>
class IPayloadWindow<> : public virtual IWindow {
public:
    virtual void Initialize(const Engine::AnyObject& payload) = 0;
};

/// A window that opens with a `TPayload`.
template <class TPayload>
class IPayloadWindow : public IPayloadWindow<> {
public:
    /// The payload lasts only for the call, and is null if the window was opened with none.
    virtual void Initialize(const TPayload* payload) = 0;

    /// Throws `InvalidCastException` for a payload of another class.
    void Initialize(const Engine::AnyObject& payload) final { Initialize(payload.As<TPayload>().get()); }
};

} // namespace Trelvik::UIFramework::Windows
