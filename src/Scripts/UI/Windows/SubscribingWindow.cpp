/*
 * Gathers a window's click subscriptions in one disposable, so that closing the window ends them
 * together, and builds the level caption.
 */
#include "Scripts/UI/Windows/SubscribingWindow.h"

#include "Engine/Core/Fields.h"
#include "UI/UIFramework/Components/CustomButton.h"

REGISTER_TYPE(SubscribingWindow, Trelvik::UIFramework::Windows::Window);

void SubscribingWindow::Close() {
    Window::Close();
    _compositeDisposable.Dispose();
}

void SubscribingWindow::WhenClicked(const Ref<CustomButton>& button, Engine::Delegate<> handler) {
    AddListener(button->OnClick, std::move(handler)).AddTo(_compositeDisposable);
}

std::string LevelLabel(int level) {
    return fmt::format("LEVEL {0}", level);
}
