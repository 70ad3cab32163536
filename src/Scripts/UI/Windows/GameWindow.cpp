/*
 * Turns army health into the fill of two bars, and writes the level once, when the window opens.
 * The maxima that the header's setters store are the divisor for each later health report, so a
 * caller sets an army's maximum before it reports current health.
 */
#include "Scripts/UI/Windows/GameWindow.h"

#include "Engine/Core/Fields.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Text.h"
#include "Scripts/GamePlay/GamePlayManager.h"
#include "Scripts/UI/Windows/SettingsWindow.h"
#include "UI/UIFramework/Components/CustomButton.h"
#include "UI/UIFramework/Windows/IWindowManager.h"

using namespace Engine;

namespace {

// Gives 0 while the maximum is still 0, so the bar stays empty and nothing is divided by zero. For
// example, 30 of 120 fills 0.25.
float Share(double health, double max) {
    return max > 0 ? static_cast<float>(health / max) : 0;
}

} // namespace

REGISTER_TYPE(GameWindow, SubscribingWindow);

void GameWindow::Describe(Fields<GameWindow>& fields) {
    fields.Required("settingsButton", &GameWindow::settingsButton);
    fields.Required("currentLevel", &GameWindow::currentLevel);
    fields.Add("ownHealBar", &GameWindow::ownHealBar);
    fields.Add("enemyHealBar", &GameWindow::enemyHealBar);
    fields.Inject(&GameWindow::_gamePlayManager);
}

void GameWindow::Initialize() {
    WhenClicked(settingsButton, {this, &GameWindow::HandleSettingsButtonClick});
    DisplayCurrentLevel();
}

void GameWindow::DisplayCurrentOwnArmyHealth(double health) {
    ownHealBar->SetFillAmount(Share(health, _maxOwnArmyHealth));
}

void GameWindow::DisplayCurrentEnemyArmyHealth(double health) {
    enemyHealBar->SetFillAmount(Share(health, _maxEnemyArmyHealth));
}

void GameWindow::DisplayCurrentLevel() {
    currentLevel->SetText(LevelLabel(_gamePlayManager->CurrentLevel()));
}

void GameWindow::HandleSettingsButtonClick() {
    GetWindowManager().Open<SettingsWindow>();
}
