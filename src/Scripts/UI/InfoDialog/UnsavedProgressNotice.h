#pragma once

#include "Engine/Injection/Callbacks.h"
#include "Scripts/UI/InfoDialog/ISystemMessageManager.h"
#include "Services/SaveProgress/IProgressManager.h"
#include "UI/UIFramework/IUIManager.h"

namespace UI::InfoDialog {

/// Tells the player that their progress cannot be saved: a record or a preference that could not be written. A run
/// of failures is told once, and the first failure after a write that worked is told again, since what the player
/// did since then is lost too. A store that fails every write, as one that this run may not write at all, is told of
/// once. A failure behind the loading screen is told of as soon as the game's screens show.
class UnsavedProgressNotice final : public Engine::IStartUpCallback, public Engine::ITickCallback {
public:
    static constexpr const char* MESSAGE = "Your progress cannot be saved";

    static void Describe(Engine::Fields<UnsavedProgressNotice>& fields);

    void Initialize() override;
    void Tick() override;

private:
    /// `isFailing` is the store's: whether its last write failed.
    void HandleFailed(bool& isFailing);
    void HandleSaved(bool& isFailing);

    bool _areRecordsFailing = false;
    bool _arePreferencesFailing = false;
    /// Whether the player has been told, or is about to be, of a failure since the last write that worked.
    bool _isTold = false;
    bool _isDue = false;
    Engine::Connection _recordsFailed;
    Engine::Connection _recordsSaved;
    Engine::Connection _preferencesFailed;
    Engine::Connection _preferencesSaved;
    Trelvik::SaveProgress::IProgressManager* _progressManager = nullptr;
    ISystemMessageManager* _systemMessageManager = nullptr;
    Trelvik::UIFramework::IUIManager* _uiManager = nullptr;
};

} // namespace UI::InfoDialog
