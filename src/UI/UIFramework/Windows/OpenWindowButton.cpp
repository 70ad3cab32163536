/*
 * Opens a window of the class of `window` whenever the button beside it is clicked, through the
 * injected manager.
 */
#include "UI/UIFramework/Windows/OpenWindowButton.h"

#include "Engine/Core/Fields.h"
#include "Engine/Widgets/Button.h"
#include "Events/DisposableActions/WidgetExtensions.h"

namespace Trelvik::UIFramework::Windows {

using namespace Engine;

REGISTER_TYPE(OpenWindowButton, Behaviour);

void OpenWindowButton::Describe(Fields<OpenWindowButton>& fields) {
    fields.Needs<Button>();
    fields.Required("window", &OpenWindowButton::window);
    fields.Inject(&OpenWindowButton::_windowManager);
}

void OpenWindowButton::OnCreate() {
    // The click passes no payload, so the class has to implement `IDefaultWindow`; the manager
    // throws `ArgumentException` for another.
    const auto open = [this] { _windowManager->Open(TypeOf(*window)); };
    DisposableActions::AddListener(RequireComponent<Button>(), {this, open}).AddTo(_disposable);
}

} // namespace Trelvik::UIFramework::Windows
