#pragma once

#include "Engine/Injection/Callbacks.h"
#include "Scripts/UI/InfoDialog/ISystemMessageManager.h"
#include "Services/SaveProgress/IProgressManager.h"
#include "UI/UIFramework/IUIManager.h"

namespace UI::InfoDialog {

/// Tells the player, once a run, that their progress cannot be saved: a record or a preference that could not be
/// written. A failure behind the loading screen is told of as soon as the game's screens show.
class UnsavedProgressNotice final : public Engine::IStartUpCallback, public Engine::ITickCallback {
public:
    static constexpr const char* MESSAGE = "Your progress cannot be saved";

    static void Describe(Engine::Fields<UnsavedProgressNotice>& fields);

    void Initialize() override;
    void Tick() override;

private:
    void HandleSaveFailed() { _hasFailed = true; }

    bool _hasFailed = false;
    bool _isShown = false;
    Engine::Connection _saveFailed;
    Engine::Connection _preferencesFailed;
    Trelvik::SaveProgress::IProgressManager* _progressManager = nullptr;
    ISystemMessageManager* _systemMessageManager = nullptr;
    Trelvik::UIFramework::IUIManager* _uiManager = nullptr;
};

} // namespace UI::InfoDialog
