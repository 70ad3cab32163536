/*
 * Carries one window from creation through opening and closing to being hidden or destroyed.
 * `Close` only sends a request: the manager answers it with `PlayClose` and then `Destroy`.
 * `_closed` is shared by these paths and keeps a window from asking twice, and a pooled window has
 * it reset at its next opening.
 */
#include "UI/UIFramework/Windows/Window.h"

#include "Engine/Core/Fields.h"
#include "Engine/Tweens/Tweens.h"

namespace Trelvik::UIFramework::Windows {
namespace {

using namespace Engine;

template <class T>
T& GetOrAdd(SceneObject& object) {
    T* present = object.GetComponent<T>();
    return present ? *present : object.AddComponent<T>();
}

} // namespace

REGISTER_INTERFACE(IWindow);
REGISTER_INTERFACE(IWindowPayload);
REGISTER_TYPE(Window, Behaviour, IWindow);

void Window::Describe(Fields<Window>& fields) {
    fields.Add("CloseOthersOnOpen", &Window::closeOthersOnOpen);
    fields.Add("CanPool", &Window::canPool);
    fields.Add("CloseDelay", &Window::closeDelay);
    fields.Add("closeButtons", &Window::closeButtons);
    fields.Add("windowRectTransform", &Window::windowRectTransform);
    fields.Add("baseAnimationBehaviourPopup", &Window::baseAnimationBehaviourPopup);
    fields.Inject(&Window::_manager);
    fields.Operation("Close", &Window::Close);
}

void Window::OnCreate() {
    // Fixed here for the window's whole life: switching general pooling later does not change
    // whether `Destroy` hides this one.
    _isPool = _manager->IsGeneralCanPool() && canPool;
    _canvas = GetOrAdd<Canvas>(GetSceneObject());
    GetOrAdd<Raycaster>(GetSceneObject());
    _animationController = GetSceneObject().AddComponent<Animation::AnimationPopupController>();
    _animationController->Initialize(windowRectTransform, baseAnimationBehaviourPopup);
    SubscribeCloseButtons();
}

void Window::OnDestroy() {
    // A window that is taken away must not stay registered, so neither its delay nor its animation may hold it up.
    _closeDelayCall.Kill();
    const bool isRegistered = _manager->TryGetWindow(TypeOf(*this)) == this;
    // The manager closes by class, so a window that it no longer lists counts as closed. Otherwise
    // its request could close a successor of the same class.
    _closed |= !isRegistered;
    Close();
    if (isRegistered) {
        _animationController->Dispose();
    }
}

void Window::SubscribeCloseButtons() {
    for (const Ref<Components::CustomButton>& button : closeButtons) {
        AddListener(button->OnClick, {this, &Window::Close}).AddTo(_disposable);
    }
}

Task<> Window::PlayOpen() {
    // Starts ahead of the animation, so the animation's time counts towards the delay.
    if (closeDelay > 0) {
        _closeDelayCall = Tweens::DelayedCall(closeDelay, {this, &Window::OnCloseDelayPassed}, Clock::Unscaled);
    }
    // Undoes what `Destroy` did when it hid the window. The first opening skips this, since
    // `OnCreate` has just subscribed the buttons and a second subscription would double them.
    if (_isPool && _isCreated) {
        SubscribeCloseButtons();
        _closed = false;
        _canvas->SetEnabled(true);
        GetTransform().SetAsLastSibling();
    }
    _isCreated = true;
    co_await _animationController->Show();
    co_await OnOpenAnimationComplete();
    _openedAction.Invoke();
}

Task<> Window::PlayClose() {
    co_await _animationController->Close();
    co_await OnCloseAnimationComplete();
}

void Window::Close() {
    // A request dropped for the delay leaves `_closed` unset, so a later one still gets through.
    if (_closed || _closeDelayCall.IsPlaying()) {
        return;
    }
    _closed = true;
    Detach(_manager->Close(TypeOf(*this)));
}

void Window::Destroy() {
    OnDispose();
    _closeDelayCall.Kill();
    _disposable.Dispose();
    // Set here too because the manager can destroy a window that never called `Close`; `OnDestroy`
    // then sends no request.
    _closed = true;
    _closedAction.Invoke();
    if (_isPool) {
        _canvas->SetEnabled(false);
    } else {
        Engine::Destroy(GetSceneObject());
    }
}

} // namespace Trelvik::UIFramework::Windows
