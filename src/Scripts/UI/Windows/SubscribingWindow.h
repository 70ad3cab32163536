#pragma once

#include "Scripts/Packages.h"
#include "UI/UIFramework/Windows/Window.h"

using Trelvik::UIFramework::Windows::IDefaultWindow;
using Trelvik::UIFramework::Windows::IPayloadWindow;

/// A window whose own subscriptions end as soon as it asks to close, and at the latest when it goes.
class SubscribingWindow : public Trelvik::UIFramework::Windows::Window {
public:
    void Close() override;

protected:
    SubscribingWindow() = default;

    void OnDispose() override { _compositeDisposable.Dispose(); }
    void WhenClicked(const Ref<CustomButton>& button, Engine::Delegate<> handler);

    CompositeDisposable _compositeDisposable;
};

/// "LEVEL 12".
std::string LevelLabel(int level);
