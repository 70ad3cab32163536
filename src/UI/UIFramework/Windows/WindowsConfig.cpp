/*
 * Finds the template for a class of window through a map that is built from `Windows` at the first
 * lookup.
 */
#include "UI/UIFramework/Windows/WindowsConfig.h"

namespace Trelvik::UIFramework::Windows {

using namespace Engine;

REGISTER_TYPE(WindowsConfig, Configs::TypedConfig);

void WindowsConfig::Describe(Fields<WindowsConfig>& fields) {
    fields.Required("Layer", &WindowsConfig::Layer);
    fields.Required("Windows", &WindowsConfig::Windows);
}

const Window& WindowsConfig::GetWindowTemplate(const Type& type) {
    // Later changes to `Windows` go unseen until the map is cleared. The key is the component's
    // actual class, so a lookup by a base class does not find it.
    if (_windows.empty()) {
        for (const Ref<Window>& entry : Windows) {
            Window& window = entry->RequireComponent<Window>();
            _windows.Add(&TypeOf(window), window);
        }
    }
    const Ref<Window>* window = _windows.Find(&type);
    return window ? **window : throw KeyNotFoundException("There is no template for the window {}", type.Name());
}

} // namespace Trelvik::UIFramework::Windows
