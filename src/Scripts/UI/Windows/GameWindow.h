/*
 * Declares a window that holds each army's maximum health and draws the reported health as a share
 * of it.
 */
#pragma once

#include "Scripts/UI/Windows/SubscribingWindow.h"

class GamePlayManager;

/// The screen during a fight: the level and a health bar for each army.
class GameWindow final : public SubscribingWindow, public IDefaultWindow {
public:
    static void Describe(Engine::Fields<GameWindow>& fields);

    void Initialize() override;

    // Only stores the maximum: a bar that is already drawn keeps its fill until the next health
    // report for that army.
    void SetMaxOwnArmyHealth(double health) { _maxOwnArmyHealth = health; }
    void SetMaxEnemyArmyHealth(double health) { _maxEnemyArmyHealth = health; }
    void DisplayCurrentOwnArmyHealth(double health);
    void DisplayCurrentEnemyArmyHealth(double health);

private:
    void DisplayCurrentLevel();
    void HandleSettingsButtonClick();

    Ref<CustomButton> settingsButton;
    Ref<Engine::Text> currentLevel;
    Ref<Engine::Image> ownHealBar, enemyHealBar;

    double _maxOwnArmyHealth = 0;
    double _maxEnemyArmyHealth = 0;
    GamePlayManager* _gamePlayManager = nullptr;
};
