#pragma once

#include "Engine/Core/Ref.h"
#include "UI/UIFramework/Windows/IWindow.h"

namespace Trelvik::UIFramework {
class UILayerConfig;
} // namespace Trelvik::UIFramework

namespace Trelvik::UIFramework::Windows {

class Window;
class WindowsConfig;

/// Opens and closes windows by their class, of which at most one each is open.
///
/// Opening a class that is open replaces that window at once. Opening one that is closing does nothing and gives null.
/// A class without a template throws `KeyNotFoundException`, a window without the fitting initializer
/// `ArgumentException`.
class IWindowManager {
public:
    using Type = Engine::Type;
    using WindowEvent = DisposableActions::DisposableAction<const Type&>;

    virtual ~IWindowManager() = default;

    virtual WindowsConfig& Config() const = 0;
    virtual WindowEvent& OnOpened() = 0;
    virtual WindowEvent& OnClosed() = 0;
    virtual WindowEvent& OnStartOpened() = 0;

    /// Also finds a window that is closing.
    virtual IWindow* TryGetWindow(const Type& type) const = 0;
    template <class TWindow>
    TWindow* TryGetWindow() const {
        return dynamic_cast<TWindow*>(TryGetWindow(Engine::TypeOf<TWindow>()));
    }

    virtual IWindow* Open(const Type& type) = 0;
    virtual IPayloadWindow<>* Open(const Type& type, const Engine::AnyObject& payload) = 0;
    template <class TWindow>
    TWindow* Open() {
        return dynamic_cast<TWindow*>(Open(Engine::TypeOf<TWindow>()));
    }
    template <class TWindow, class TPayload>
        requires std::derived_from<TWindow, IPayloadWindow<TPayload>>
    TWindow* Open(const TPayload& payload) {
        return dynamic_cast<TWindow*>(Open(Engine::TypeOf<TWindow>(), Engine::AnyObject::Borrow(payload)));
    }

    /// From a template and in a layer of the caller's choice. Completes when the window has opened.
    template <class TWindow, class TPayload>
        requires std::derived_from<TWindow, IPayloadWindow<TPayload>>
    Engine::Task<Engine::Ref<TWindow>> Open(Engine::Ref<TWindow> templateObject, TPayload payload,
                                            Engine::Ref<UILayerConfig> uiLayerConfig) {
        const auto window = co_await OpenFrom(Engine::TypeOf<TWindow>(), templateObject,
                                              Engine::AnyObject::Borrow(payload), uiLayerConfig);
        co_return dynamic_cast<TWindow*>(window.Get());
    }

    /// Queued windows are shown one at a time, the one added last first.
    template <class TWindow>
    void AddQueue() {
        Enqueue(Engine::TypeOf<TWindow>());
    }
    /// Looks at the queue only after `time` seconds of game time, unless another window's turn ends sooner.
    template <class TWindow, class TPayload>
    Engine::Task<> AddQueue(std::shared_ptr<TPayload> payload, float time) {
        return Enqueue(&Engine::TypeOf<TWindow>(), payload, time);
    }

    virtual Engine::Task<> Close(const Type& type) = 0;
    template <class TWindow>
    Engine::Task<> Close() {
        return Close(Engine::TypeOf<TWindow>());
    }
    virtual Engine::Task<> CloseAll() = 0;

    /// Without animation. Windows that are closing already are left to it.
    virtual void CloseAllImmediate() = 0;
    virtual void CloseImmediate(const Type& type) = 0;
    template <class TWindow>
    void CloseImmediate() {
        CloseImmediate(Engine::TypeOf<TWindow>());
    }

    /// False for a window that is closing.
    virtual bool IsOpen(const Type& type) const = 0;
    template <class TWindow>
    bool IsOpen() const {
        return IsOpen(Engine::TypeOf<TWindow>());
    }
    /// Counts closing windows too.
    virtual bool IsOpenAny() const = 0;

    /// While it is on, windows that allow it are hidden and used again instead of being destroyed.
    virtual bool IsGeneralCanPool() const = 0;
    virtual void ChangeGeneralCanPool(bool isActive) = 0;

private:
    virtual Engine::Task<Engine::Ref<Window>> OpenFrom(const Type& type, Engine::Ref<Window> templateObject,
                                                       const Engine::AnyObject& payload,
                                                       Engine::Ref<UILayerConfig> layer) = 0;
    virtual void Enqueue(const Type& type) = 0;
    virtual Engine::Task<> Enqueue(const Type* type, Engine::AnyObject payload, float time) = 0;
};

} // namespace Trelvik::UIFramework::Windows
