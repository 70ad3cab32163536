#include "Scripts/UI/InfoDialog/UnsavedProgressNotice.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Preferences.h"

#include <utility>

namespace UI::InfoDialog {

REGISTER_TYPE(UnsavedProgressNotice, Engine::IStartUpCallback, Engine::ITickCallback);

void UnsavedProgressNotice::Describe(Engine::Fields<UnsavedProgressNotice>& fields) {
    fields.Inject(&UnsavedProgressNotice::_progressManager, &UnsavedProgressNotice::_systemMessageManager,
                  &UnsavedProgressNotice::_uiManager);
}

void UnsavedProgressNotice::Initialize() {
    _recordsFailed = _progressManager->SaveFailed.Add([this] { HandleFailed(_areRecordsFailing); });
    _recordsSaved = _progressManager->Saved.Add([this] { HandleSaved(_areRecordsFailing); });
    // The consent answers and the player's id are progress too, though the store that keeps them is not the saves'.
    Engine::Preferences& preferences = Engine::Preferences::Current();
    _preferencesFailed = preferences.SaveFailed.Add([this] { HandleFailed(_arePreferencesFailing); });
    _preferencesSaved = preferences.Saved.Add([this] { HandleSaved(_arePreferencesFailing); });
}

void UnsavedProgressNotice::HandleFailed(bool& isFailing) {
    // A store that went on failing has been told of, and so has one that fails while the other does.
    if (!std::exchange(isFailing, true) && !_isTold) {
        _isTold = true;
        _isDue = true;
    }
}

void UnsavedProgressNotice::HandleSaved(bool& isFailing) {
    isFailing = false;
    _isTold = false;
}

void UnsavedProgressNotice::Tick() {
    // The loading screen has no UI group.
    if (_isDue && _uiManager->Group()) {
        _isDue = false;
        _systemMessageManager->CreateAttentionMessage(MESSAGE);
    }
}

} // namespace UI::InfoDialog
