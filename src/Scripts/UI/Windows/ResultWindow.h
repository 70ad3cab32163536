#pragma once

#include "Engine/Tweens/Tween.h"
#include "Scripts/UI/InfoDialog/ISystemMessageManager.h"
#include "Scripts/UI/Windows/SubscribingWindow.h"

class CurrencyManager;
class GamePlayManager;

/// How a fight has ended.
struct ResultWindowPayload {
    bool IsWinner = false;
    /// The share of the enemy's health that was destroyed, from 0 to 1.
    float TotalDamagePrecent = 0;
    double EarnedGold = 0;
    /// Paid instead of the earned gold where it is more than 0.
    double LevelRewardGold = 0;
};

/// The screen after a fight. Opening it pays the gold and advances a won level; it then offers to multiply the gold
/// for a rewarded ad, and leads back to the main window.
class ResultWindow final : public SubscribingWindow, public IPayloadWindow<ResultWindowPayload> {
public:
    using Payload = ResultWindowPayload;

    /// The value is the multiplier.
    enum class ClaimTypes { x2 = 2, x4 = 4, x5 = 5 };

    /// Where the arrow turns back.
    static constexpr float CLAIM_RANGE_TRANSFORM = 125;

    static void Describe(Engine::Fields<ResultWindow>& fields);
    /// The multiplier under the arrow at that distance from the middle.
    static ClaimTypes MultiplierAt(float arrowX);

    void Initialize(const Payload* payload) override;

private:
    void InitView(const Payload& payload);
    void StartClaimProcess();
    void StopClaimProcess();
    void DisplayClaimReward();
    double ClaimedGold() const { return _rewardGold * static_cast<int>(_claimMultiply); }

    void HandleClickClaimButton();
    void CompletedShowClaimReward();
    void SkippedShowClaimReward();
    void FailedShowClaimReward();

    void HandleClickContinueButton();
    /// Returns whether one was asked for; its outcome then leads on.
    bool TryShowInterstitial();
    void HandleShowInterstitial() { ExitMainWindow(); }
    void ExitMainWindow();

    Ref<AudioTrack> multiplySwap;
    float delayShowNoThanksButton = 2;
    float claimArrowDurrationLoop = 1.5f;
    float delayToExitResultWindowAfterClaim = 1;
    Ref<Engine::SceneObject> winResult, loseResult, levelCompletedPanel, claimPanel;
    /// The battle's gold as the amount paid, and as a note beside the level's reward that is paid in its place.
    Ref<Engine::SceneObject> earnedGoldPanel;
    Ref<Engine::Text> battleGoldNote;
    Ref<Engine::Image> progressBar, claimArrowImage;
    Ref<Engine::Text> totalDamageInfo, earnedGoldInfo, levelCompletedInfo, currentClaimGold, claimMultiplayer;
    Engine::Color winProgressBarColor, loseProgressBarColor, claimX2Color, claimX4Color, claimX5Color;
    Ref<Engine::RectTransform> claimArrow;
    Ref<CustomButton> claimButton, continueButton;

    double _rewardGold = 0;
    ClaimTypes _claimMultiply = ClaimTypes::x2;
    Engine::Tween _claimSequence;
    Engine::Tween _showNoThanksDelay;
    bool _isWinner = false;
    /// The level that was just played.
    int _resultLevel = 0;

    GamePlayManager* _gamePlayManager = nullptr;
    CurrencyManager* _currencyManager = nullptr;
    IAdManager* _adManager = nullptr;
    UI::InfoDialog::ISystemMessageManager* _systemMessageManager = nullptr;
    IAudioManager* _audioManager = nullptr;
};
