#include "Scripts/UI/InfoDialog/UnsavedProgressNotice.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Preferences.h"

namespace UI::InfoDialog {

REGISTER_TYPE(UnsavedProgressNotice, Engine::IStartUpCallback, Engine::ITickCallback);

void UnsavedProgressNotice::Describe(Engine::Fields<UnsavedProgressNotice>& fields) {
    fields.Inject(&UnsavedProgressNotice::_progressManager, &UnsavedProgressNotice::_systemMessageManager,
                  &UnsavedProgressNotice::_uiManager);
}

void UnsavedProgressNotice::Initialize() {
    _saveFailed = _progressManager->SaveFailed.Add({this, &UnsavedProgressNotice::HandleSaveFailed});
    // The consent answers and the player's id are progress too, though the store that keeps them is not the saves'.
    _preferencesFailed =
        Engine::Preferences::Current().SaveFailed.Add({this, &UnsavedProgressNotice::HandleSaveFailed});
}

void UnsavedProgressNotice::Tick() {
    // The loading screen has no UI group.
    if (_hasFailed && !_isShown && _uiManager->Group()) {
        _isShown = true;
        _systemMessageManager->CreateAttentionMessage(MESSAGE);
    }
}

} // namespace UI::InfoDialog
