#pragma once

#include "UI/UIFramework/Windows/Window.h"

namespace Trelvik::UIFramework::Windows {

/// Has the `Button` on its object open a window.
class OpenWindowButton final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<OpenWindowButton>& fields);

private:
    void OnCreate() override;
    void OnDestroy() override { _disposable.Dispose(); }

    /// A template, of which only the class counts.
    Engine::Ref<Window> window;

    IWindowManager* _windowManager = nullptr;
    DisposableActions::CompositeDisposable _disposable;
};

} // namespace Trelvik::UIFramework::Windows
