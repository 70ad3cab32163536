#pragma once

#include "UI/UIFramework/UIGroup.h"
#include "UI/UIFramework/Windows/Window.h"

namespace Trelvik::UIFramework::Windows {

/// One template for each class of window, and the layer that they open in.
class WindowsConfig final : public Configs::TypedConfig {
public:
    static void Describe(Engine::Fields<WindowsConfig>& fields);

    /// Throws `KeyNotFoundException` if there is none, and `DuplicateKeyException` if any class has two.
    const Window& GetWindowTemplate(const Engine::Type& type);
    /// Has the next lookup read `Windows` again.
    void ForceCleadDictionary() { _windows.Clear(); }

    Engine::Ref<UILayerConfig> Layer;
    std::vector<Engine::Ref<Window>> Windows;

private:
    Engine::OrderedMap<const Engine::Type*, Engine::Ref<Window>> _windows;
};

} // namespace Trelvik::UIFramework::Windows
