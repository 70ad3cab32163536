/*
 * Opens, closes, pools and queues windows by class. An opening makes room, takes a pooled or new
 * window, registers and initializes it, and then plays its animation detached or as the returned
 * task. An animated closing keeps the window registered until it has been destroyed, while an
 * immediate one unregisters it first. Both end by raising `_onClosed`, which also moves the queue
 * on.
 */
#include "UI/UIFramework/Windows/WindowManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Tasks/Waits.h"

namespace Trelvik::UIFramework::Windows {
namespace {

using namespace Engine;

bool IsWindow(const Type& type) {
    if (!type.Is(TypeOf<Window>())) {
        Log::Error("{} is not a window", type.FullName());
        return false;
    }
    return true;
}

/// A window that fails in its teardown is still closed.
void DestroyQuietly(const Ref<Window>& window) {
    try {
        window->Destroy();
    } catch (const std::exception&) {
    }
}

} // namespace

REGISTER_INTERFACE(IWindowManager);
REGISTER_TYPE(WindowManager, IWindowManager, Initilization::IInitializableSync);

void WindowManager::Describe(Fields<WindowManager>& fields) {
    fields.Inject(&WindowManager::_objectCreator, &WindowManager::_configProvider, &WindowManager::_uiManager);
}

void WindowManager::Initialize() {
    _windowsConfig = _configProvider->Get<WindowsConfig>();
}

IWindow* WindowManager::TryGetWindow(const Type& type) const {
    const Ref<Window>* window = _openedWindows.Find(&type);
    return window ? window->Get() : nullptr;
}

bool WindowManager::CanOpen(const Type& type) const {
    // A closing class is refused because the maps hold one window per class, and `PlayClosing`
    // will still remove the entry by class when it ends.
    return IsWindow(type) && !_closingWindows.Contains(&type);
}

bool WindowManager::CanClose(const Type& type) const {
    return CanOpen(type) && _openedWindows.Contains(&type);
}

IWindow* WindowManager::Open(const Type& type) {
    if (!MakeRoomFor(type)) {
        return nullptr;
    }
    Window& window = TakeWindow(type);
    // Checked before `Register`, so a window of the wrong kind gets no entry and closes no others.
    auto* defaultWindow = dynamic_cast<IDefaultWindow*>(&window);
    if (!defaultWindow) {
        throw ArgumentException("Window {} don`t IDefaultWindow", type.FullName());
    }
    // Registered first, so that the initializer can already find the window through the manager.
    Register(type, window);
    defaultWindow->Initialize();
    Detach(PlayOpening(&type, window));
    return &window;
}

IPayloadWindow<>* WindowManager::Open(const Type& type, const AnyObject& payload) {
    if (!MakeRoomFor(type)) {
        return nullptr;
    }
    Window& window = TakeWindow(type);
    IPayloadWindow<>& payloadWindow = RegisterWithPayload(type, window, payload);
    Detach(PlayOpening(&type, window));
    return &payloadWindow;
}

Task<Ref<Window>> WindowManager::OpenFrom(const Type& type, Ref<Window> templateObject, const AnyObject& payload,
                                          Ref<UILayerConfig> layer) {
    if (!MakeRoomFor(type)) {
        return Task<Ref<Window>>::FromResult(nullptr);
    }
    Window& window = TakeWindow(*templateObject, layer);
    RegisterWithPayload(type, window, payload);
    // This is a plain function and not a coroutine: the borrowed payload has been used by now, and
    // only the type and the window go on into the animation.
    return PlayOpening(&type, window);
}

bool WindowManager::MakeRoomFor(const Type& type) {
    if (!CanOpen(type)) {
        return false;
    }
    // An `OnClosed` listener that throws must not keep the new window from opening, so the failure
    // is logged and the class is cleared from both maps.
    try {
        CloseImmediate(type);
    } catch (const std::exception& error) {
        _openedWindows.Remove(&type);
        _closingWindows.Remove(&type);
        Log::Warning("{}", error.what());
    }
    return true;
}

Window& WindowManager::TakeWindow(const Type& type) {
    return TakeWindow(_windowsConfig->GetWindowTemplate(type), _windowsConfig->Layer);
}

Window& WindowManager::TakeWindow(const Window& templateObject, Ref<UILayerConfig> layer) {
    const UIGroup& group = *_uiManager->Group();
    // `layer` counts only for a new window; a pooled one stays where it was made. If the pooled
    // one is gone or sits in another group, a new one is made, and `Register` puts it in the pool
    // in its place if it allows pooling.
    const Ref<Window>* pooled = _isGeneralCanPool ? _poolWindows.Find(&TypeOf(templateObject)) : nullptr;
    // A pooled window goes with the group that it was made in.
    if (pooled && *pooled && (*pooled)->GetTransform().IsChildOf(group.GetTransform())) {
        return **pooled;
    }
    return _objectCreator->Instantiate(templateObject, &*group.Layers.At(layer));
}

void WindowManager::Register(const Type& type, Window& window) {
    // Comes before the window's own entry is added, or it would be closed with the others. Their
    // animations are not awaited, so they may overlap with this opening.
    if (window.CloseOthersOnOpen()) {
        Detach(CloseAll());
    }
    _openedWindows.Add(&type, window);
    // `IsCreated` turns true only in `PlayOpen`, so a window enters the pool at its first opening
    // and a reused one is not filed again.
    if (_isGeneralCanPool && window.CanPool() && !window.IsCreated()) {
        _poolWindows[&type] = window;
    }
}

IPayloadWindow<>& WindowManager::RegisterWithPayload(const Type& type, Window& window, const AnyObject& payload) {
    auto* payloadWindow = dynamic_cast<IPayloadWindow<>*>(&window);
    if (!payloadWindow) {
        throw ArgumentException("Window {} don`t TWindow", type.FullName());
    }
    Register(type, window);
    payloadWindow->Initialize(payload);
    return *payloadWindow;
}

Task<Ref<Window>> WindowManager::PlayOpening(const Type* type, Ref<Window> window) {
    _onStartOpened.Invoke(*type);
    co_await window->PlayOpen();
    _onOpened.Invoke(*type);
    co_return window;
}

Task<> WindowManager::Close(const Type& type) {
    return CanClose(type) ? PlayClosing(&type, _openedWindows.At(&type)) : Task<>();
}

Task<> WindowManager::PlayClosing(const Type* type, Ref<Window> window) {
    // Entered before the animation, so from here on the class can be neither opened nor closed
    // again, though `TryGetWindow` still finds it.
    _closingWindows.Add(type, window);
    std::exception_ptr failure;
    try {
        co_await window->PlayClose();
    } catch (const OperationCanceledException&) {
        // The window was destroyed under its animation, which closes it as well.
    } catch (...) {
        failure = std::current_exception();
    }
    DestroyQuietly(window);
    // Both entries go before the event is raised, so a listener can open the same class again at
    // once.
    _closingWindows.Remove(type);
    _openedWindows.Remove(type);
    _onClosed.Invoke(*type);
    // Rethrown only now, so that a failed animation still leaves the window closed and its
    // listeners told.
    if (failure) {
        std::rethrow_exception(failure);
    }
}

Task<> WindowManager::CloseAll() {
    std::vector<Task<>> closings;
    for (const Type* type : _openedWindows.Keys()) {
        // A window that is closing already gives an empty task, so the result does not wait for
        // it.
        closings.push_back(Close(*type));
    }
    return WhenAll(std::move(closings));
}

void WindowManager::CloseImmediate(const Type& type) {
    if (!CanClose(type)) {
        return;
    }
    const Ref<Window> window = _openedWindows.At(&type);
    // Removed before it is destroyed, so the window finds itself unregistered in `OnDestroy` and
    // sends no request of its own.
    _openedWindows.Remove(&type);
    DestroyQuietly(window);
    _onClosed.Invoke(type);
}

void WindowManager::CloseAllImmediate() {
    for (const Type* type : _openedWindows.Keys()) {
        CloseImmediate(*type);
    }
}

void WindowManager::Enqueue(const Type& type) {
    _queueWindows.push_back({&type, {}});
    TryOpenQueue();
}

Task<> WindowManager::Enqueue(const Type* type, AnyObject payload, float time) {
    _queueWindows.push_back({type, payload});
    // With no delay the queue is tried before the wait instead of only after it.
    if (time == 0) {
        TryOpenQueue();
    }
    co_await Delay(time);
    TryOpenQueue();
}

void WindowManager::TryOpenQueue() {
    if (_queueWindows.empty() || !_canOpenQueue) {
        return;
    }
    // Taken from the back: if A is showing while B and then C are added, C follows A and B comes
    // last.
    const QueuedWindow next = _queueWindows.back();
    _queueWindows.pop_back();
    next.payload ? Open(*next.type, next.payload) : Open(*next.type);

    _canOpenQueue = false;
    // Subscribed only after `Open`, which may first close an older window of the same class. That
    // event would otherwise end the new window's turn at once.
    AddListener(_onClosed, [this, shown = next.type](const Type& closed) {
        if (closed == *shown) {
            // Dropped before the next try, which files a listener for the next window's class.
            _queueSubscription.Dispose();
            _canOpenQueue = true;
            TryOpenQueue();
        }
    }).AddTo(_queueSubscription);
}

} // namespace Trelvik::UIFramework::Windows
