#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tweens/Tween.h"
#include "Scripts/Packages.h"

namespace UI::InfoDialog {

/// One floating message, which hides itself when it has faded and can be shown again.
class SystemMessagePopup final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<SystemMessagePopup>& fields);

    DisposableAction<> OnClosed;

    void Initialize(const std::string& msg);
    void ShowMessage(const std::string& msg);
    void CloseFromAnimation();

private:
    void Start() override;

    Ref<Engine::Transform> msgTransform;
    Ref<Engine::AlphaGroup> canvasGroup;
    Ref<Engine::Text> text;

    /// Built once, on the first frame.
    Engine::Tween _sequence;
};

} // namespace UI::InfoDialog
