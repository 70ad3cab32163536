/*
 * Decides anew on each frame what the loading screen says. A data folder held elsewhere comes
 * first, then a failed start, and otherwise the label runs its dots.
 */
#include "Scripts/Bootstrap/LoadingView.h"

#include "Engine/Application.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Time.h"
#include "Engine/Widgets/Text.h"

using namespace Engine;

REGISTER_TYPE(LoadingView, Behaviour);

void LoadingView::Describe(Fields<LoadingView>& fields) {
    fields.Required("loadingText", &LoadingView::loadingText);
    fields.Required("failureText", &LoadingView::failureText);
    fields.Required("alreadyRunningText", &LoadingView::alreadyRunningText);
    fields.Inject(&LoadingView::_initializationManager, &LoadingView::_loadingState);
}

void LoadingView::Start() {
    // Update builds each label from this copy; building from the shown text would pile up the
    // dots.
    _loadingTextValue = loadingText->GetText();
    AddListener(_initializationManager->OnProgressChanged(), {this, &LoadingView::HandleProgressChanged})
        .AddTo(_compositeDisposable);
}

void LoadingView::Update() {
    if (Application::Current().IsDataFolderHeldElsewhere()) {
        Show(*alreadyRunningText);
        return;
    }
    if (_loadingState->HasFailed()) {
        Show(*failureText);
        return;
    }
    constexpr float CYCLE_SECONDS = 2;
    constexpr float SECONDS_PER_DOT = 0.5f;
    _currentLoadingTime += Time::DeltaTime();
    // Gives 0 to 3 dots: at 3.2 seconds the remainder is 1.2, and 1.2 / 0.5 = 2.4 is cut to 2.
    const auto dots = static_cast<std::size_t>(std::fmod(_currentLoadingTime, CYCLE_SECONDS) / SECONDS_PER_DOT);
    loadingText->SetText(_loadingTextValue + std::string(dots, '.'));
}

void LoadingView::Show(Text& message) {
    // Runs again on every frame while the condition lasts, and nothing here brings the label back.
    loadingText->GetSceneObject().SetActive(false);
    message.GetSceneObject().SetActive(true);
}
