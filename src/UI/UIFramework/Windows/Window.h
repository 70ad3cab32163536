#pragma once

#include "Engine/Widgets/Canvas.h"
#include "UI/UIFramework/Components/CustomButton.h"
#include "UI/UIFramework/Windows/Animation/AnimationPopupController.h"
#include "UI/UIFramework/Windows/IWindowManager.h"

namespace Trelvik::UIFramework::Windows {

/// The base of every screen. A subclass also implements `IDefaultWindow` or `IPayloadWindow`, and is opened through
/// the window manager.
class Window : public Engine::Behaviour, public virtual IWindow {
public:
    static void Describe(Engine::Fields<Window>& fields);

    DisposableActions::DisposableAction<>& OpenedAction() final { return _openedAction; }
    DisposableActions::DisposableAction<>& ClosedAction() final { return _closedAction; }
    bool CloseOthersOnOpen() const final { return closeOthersOnOpen; }
    bool CanPool() const final { return canPool; }
    bool IsCreated() const final { return _isCreated; }
    /// For this many unscaled seconds after each opening, requests to close are dropped.
    float CloseDelay() const { return closeDelay; }

    Engine::Task<> PlayOpen() override;
    Engine::Task<> PlayClose() override;
    void Destroy() override;

    /// Asks the manager to close it, once.
    virtual void Close();
    Engine::Task<> WaitForClose() { return AsTask(_closedAction); }

protected:
    Window() = default;

    void OnCreate() override;
    void OnDestroy() override;

    /// The first step of being destroyed or hidden.
    virtual void OnDispose() {}
    /// For a family of windows that wants one place to set up in; their initializers call it.
    virtual void OnInitialize() {}
    virtual Engine::Task<> OnOpenAnimationComplete() { return {}; }
    virtual Engine::Task<> OnCloseAnimationComplete() { return {}; }
    virtual void OnCloseDelayPassed() {}

    IWindowManager& GetWindowManager() const { return *_manager; }
    /// Subscriptions filed here end when the window is destroyed or hidden.
    DisposableActions::CompositeDisposable& Disposable() { return _disposable; }

private:
    void SubscribeCloseButtons();

    bool closeOthersOnOpen = true;
    bool canPool = false;
    float closeDelay = 0;
    std::vector<Engine::Ref<Components::CustomButton>> closeButtons;
    /// The panel that the animation moves or scales.
    Engine::Ref<Engine::RectTransform> windowRectTransform;
    std::shared_ptr<Animation::BaseAnimationBehaviourPopup> baseAnimationBehaviourPopup;

    IWindowManager* _manager = nullptr;
    DisposableActions::DisposableAction<> _openedAction;
    DisposableActions::DisposableAction<> _closedAction;
    DisposableActions::CompositeDisposable _disposable;
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Animation::AnimationPopupController> _animationController;
    Engine::Tween _closeDelayCall;
    bool _isCreated = false;
    bool _closed = false;
    bool _isPool = false;
};

} // namespace Trelvik::UIFramework::Windows
