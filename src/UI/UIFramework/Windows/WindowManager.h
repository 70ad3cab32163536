/*
 * Keeps the open, closing and pooled windows in three maps keyed by class, and a queue beside
 * them. The checks read the first two maps, the opening and closing steps update them, and the
 * pool is consulted only when a window is taken. Services are injected first, then `Initialize`
 * fetches the config, and only then can windows be opened by class.
 */
#pragma once

#include "Events/Factory/IObjectCreator.h"
#include "Services/Configs/IConfigProvider.h"
#include "Services/Initilization/IInitializable.h"
#include "UI/UIFramework/IUIManager.h"
#include "UI/UIFramework/Windows/WindowsConfig.h"

namespace Trelvik::UIFramework::Windows {

/// Makes windows from the templates of `WindowsConfig`, in the layers of the current UI group.
class WindowManager final : public IWindowManager, public Initilization::IInitializableSync {
public:
    static void Describe(Engine::Fields<WindowManager>& fields);

    using IWindowManager::Close;
    using IWindowManager::CloseImmediate;
    using IWindowManager::IsOpen;
    using IWindowManager::Open;
    using IWindowManager::TryGetWindow;

    // Valid only after `Initialize`, since the reference is empty until then.
    WindowsConfig& Config() const override { return *_windowsConfig; }
    WindowEvent& OnOpened() override { return _onOpened; }
    WindowEvent& OnClosed() override { return _onClosed; }
    WindowEvent& OnStartOpened() override { return _onStartOpened; }

    IWindow* TryGetWindow(const Type& type) const override;
    IWindow* Open(const Type& type) override;
    IPayloadWindow<>* Open(const Type& type, const Engine::AnyObject& payload) override;
    Engine::Task<> Close(const Type& type) override;
    Engine::Task<> CloseAll() override;
    void CloseAllImmediate() override;
    void CloseImmediate(const Type& type) override;
    // A class that is not a window gives false and logs an error.
    bool IsOpen(const Type& type) const override { return CanClose(type); }
    bool IsOpenAny() const override { return !_openedWindows.empty(); }
    bool IsGeneralCanPool() const override { return _isGeneralCanPool; }
    // Turning it off leaves the pool's entries in place but unused; turning it on again lets them
    // be found.
    void ChangeGeneralCanPool(bool isActive) override { _isGeneralCanPool = isActive; }

    void Initialize() override;

private:
    using WindowsByType = Engine::OrderedMap<const Type*, Engine::Ref<Window>>;

    // An empty payload has the window opened through the `Open` without one.
    struct QueuedWindow {
        const Type* type;
        Engine::AnyObject payload;
    };

    Engine::Task<Engine::Ref<Window>> OpenFrom(const Type& type, Engine::Ref<Window> templateObject,
                                               const Engine::AnyObject& payload,
                                               Engine::Ref<UILayerConfig> layer) override;
    void Enqueue(const Type& type) override;
    Engine::Task<> Enqueue(const Type* type, Engine::AnyObject payload, float time) override;

    bool CanOpen(const Type& type) const;
    bool CanClose(const Type& type) const;
    /// Returns whether the class may open, having closed its open window.
    bool MakeRoomFor(const Type& type);
    // The window returned, pooled or new, is not registered yet.
    Window& TakeWindow(const Type& type);
    Window& TakeWindow(const Window& templateObject, Engine::Ref<UILayerConfig> layer);
    void Register(const Type& type, Window& window);
    IPayloadWindow<>& RegisterWithPayload(const Type& type, Window& window, const Engine::AnyObject& payload);
    // The coroutines take the type by pointer and the window by `Ref`, as they go on after their
    // caller has returned.
    Engine::Task<Engine::Ref<Window>> PlayOpening(const Type* type, Engine::Ref<Window> window);
    Engine::Task<> PlayClosing(const Type* type, Engine::Ref<Window> window);
    void TryOpenQueue();

    Factory::IObjectCreator* _objectCreator = nullptr;
    Configs::IConfigProvider* _configProvider = nullptr;
    IUIManager* _uiManager = nullptr;
    Engine::Ref<WindowsConfig> _windowsConfig;

    /// The closing ones included.
    WindowsByType _openedWindows;
    // Its entries are in `_openedWindows` as well, from the start of the closing animation until
    // the window is destroyed.
    WindowsByType _closingWindows;
    // Holds windows from their first opening on, so one in here may be open or hidden.
    WindowsByType _poolWindows;
    bool _isGeneralCanPool = true;

    std::vector<QueuedWindow> _queueWindows;
    // False from the showing of a queued window until its class is reported closed.
    bool _canOpenQueue = true;
    DisposableActions::CompositeDisposable _queueSubscription;

    WindowEvent _onOpened;
    WindowEvent _onStartOpened;
    WindowEvent _onClosed;
};

} // namespace Trelvik::UIFramework::Windows
