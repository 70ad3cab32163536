#pragma once

#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Text.h"

namespace Sdk {

/// A placeholder ad, or a status panel. Its buttons are wired to its operations in the template.
class AdCard final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<AdCard>& fields);

    Engine::Signal<> Clicked;
    /// The countdown has run out.
    Engine::Signal<> Watched;
    Engine::Signal<> Closed;

    void SetMessage(std::string text) { message->SetText(std::move(text)); }

private:
    void Check();
    void Update() override;
    void Click();
    void Close();

    float countdown = 0;
    Engine::Ref<Engine::Text> countdownText;
    Engine::Ref<Engine::Text> message;
    std::string clickedMessage;
    /// Swapped for `afterCountdown` when the countdown ends.
    Engine::Ref<Engine::SceneObject> duringCountdown;
    Engine::Ref<Engine::SceneObject> afterCountdown;
    bool _isClosed = false;
};

} // namespace Sdk
