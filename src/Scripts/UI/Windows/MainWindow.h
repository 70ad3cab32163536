#pragma once

#include "Engine/Tweens/Tween.h"
#include "Scripts/Actors/ActorTypes.h"
#include "Scripts/UI/InfoDialog/ISystemMessageManager.h"
#include "Scripts/UI/Windows/SubscribingWindow.h"

class CurrencyManager;
class GamePlayManager;
class IParticleManager;
class ParticleConfig;

/// The screen between fights: the level, the gold, the start button, and a fighter of each type for gold or, once
/// per window when the gold is short, two for a rewarded ad.
class MainWindow final : public SubscribingWindow, public IDefaultWindow {
public:
    static void Describe(Engine::Fields<MainWindow>& fields);

    void Initialize() override;

private:
    void HandleSettingsButtonClick();
    void HandleStartButtonClick();
    void HandleChangedGold(double value);
    void HandleOnBuyStateReady(bool value);

    void HandleBuyBonkoButtonClick() { Buy(ActorTypes::Bonko); }
    void HandleBuyBombButtonClick() { Buy(ActorTypes::Bomb); }
    void Buy(ActorTypes type);

    void HandleRewardBonkoButtonClick();
    void CompletedRewardBonkoButton() { CompleteReward(ActorTypes::Bonko); }
    void SkippedRewardBonkoButton() { EndRewardOffer(ActorTypes::Bonko); }
    void FailedRewardBonkoButton() { FailReward(ActorTypes::Bonko); }
    void HandleRewardBombButtonClick();
    void CompletedRewardBombButton() { CompleteReward(ActorTypes::Bomb); }
    void SkippedRewardBombButton() { EndRewardOffer(ActorTypes::Bomb); }
    void FailedRewardBombButton() { FailReward(ActorTypes::Bomb); }
    void CompleteReward(ActorTypes type);
    void FailReward(ActorTypes type);
    void EndRewardOffer(ActorTypes type);

    void DisplayCurrentLevel();
    void RefreshViewBuyButtons();
    void DisplayBuyBonkoGoldCost();
    void DisplayBuyBombGoldCost();
    /// The offers' badges: the fighters that a reward would place now.
    void DisplayRewardCounts();
    /// Returns whether the fighter is on offer for an ad instead.
    bool DisplayCost(ActorTypes type, Engine::Text& label, bool wasRewardOffered) const;

    void DisplayGoldCount(double value);
    void ShakeGoldCounter();
    Engine::Vec3 GetGoldCounterPosition() const;
    /// Lets that much gold fly into the counter as coins.
    void GetStashGoldSpawnedParticle(double value);
    void LaunchCoin(double share);

    Ref<AudioTrack> buySound, clickSound, startLevelSound, goldSound;
    Ref<CustomButton> settingsButton, startButton;
    Ref<CustomButton> buyBombButton, rewardBombButton, buyBonkoButton, rewardBonkoButton;
    Ref<Engine::SceneObject> buyButtons;
    Ref<Engine::Text> buyBombGoldCost, buyBonkoGoldCost, currentLevel, goldCount;
    Ref<Engine::Text> rewardBombCount, rewardBonkoCount;
    Engine::Color notEnoughGoldColor, enoughGoldColor;
    Ref<Engine::SceneObject> goldIcon;
    Ref<ParticleConfig> goldSpawnedParticle;
    Ref<Engine::RectTransform> goldTemplate;
    Ref<Engine::Transform> goldSpawnedParticleParent;

    bool _isShowRewardBonko = false;
    bool _isShowRewardBomb = false;
    /// Lags behind the real gold while coins fly.
    double _displayGold = 0;
    Engine::Tween _currentShake;

    IParticleManager* _particleManager = nullptr;
    GamePlayManager* _gamePlayManager = nullptr;
    CurrencyManager* _currencyManager = nullptr;
    IAdManager* _adManager = nullptr;
    UI::InfoDialog::ISystemMessageManager* _systemMessageManager = nullptr;
    IAudioManager* _audioManager = nullptr;
};
