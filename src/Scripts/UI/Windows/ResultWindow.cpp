/*
 * Settles a finished fight and leads the player out of it. Initialize pays the gold, stashes the
 * amount for the main window's coins and advances a won level, so leaving the window later adds
 * nothing that is owed. A moving arrow then picks a multiplier until the player claims or
 * continues. Claiming stops the arrow and shows a rewarded ad; continuing may show an interstitial
 * first. Both ways end in ExitMainWindow.
 */
#include "Scripts/UI/Windows/ResultWindow.h"

#include "Engine/Core/Fields.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Text.h"
#include "Engine/Widgets/WidgetTweens.h"
#include "Scripts/GamePlay/CurrencyManager.h"
#include "Scripts/GamePlay/GamePlayManager.h"
#include "Scripts/Utility/IntToStringExtencion.h"
#include "Services/Ads/IAdManager.h"
#include "Services/AudioManager/IAudioManager.h"
#include "UI/UIFramework/Components/CustomButton.h"

using namespace Engine;
using IntToStringExtencion::FormatBigNumber;

namespace {

constexpr int FIRST_LEVEL_WITH_INTERSTITIALS = 4;
constexpr int LOSSES_BEFORE_AN_INTERSTITIAL = 3;

} // namespace

REGISTER_TYPE(ResultWindow, SubscribingWindow);

void ResultWindow::Describe(Fields<ResultWindow>& fields) {
    fields.Required("multiplySwap", &ResultWindow::multiplySwap);
    fields.Add("delayShowNoThanksButton", &ResultWindow::delayShowNoThanksButton);
    fields.Add("claimArrowDurrationLoop", &ResultWindow::claimArrowDurrationLoop);
    fields.Add("delayToExitResultWindowAfterClaim", &ResultWindow::delayToExitResultWindowAfterClaim);
    fields.Add("winResult", &ResultWindow::winResult);
    fields.Add("loseResult", &ResultWindow::loseResult);
    fields.Add("levelCompletedPanel", &ResultWindow::levelCompletedPanel);
    fields.Add("claimPanel", &ResultWindow::claimPanel);
    fields.Add("progressBar", &ResultWindow::progressBar);
    fields.Add("claimArrowImage", &ResultWindow::claimArrowImage);
    fields.Add("totalDamageInfo", &ResultWindow::totalDamageInfo);
    fields.Add("earnedGoldInfo", &ResultWindow::earnedGoldInfo);
    fields.Required("earnedGoldPanel", &ResultWindow::earnedGoldPanel);
    fields.Required("battleGoldNote", &ResultWindow::battleGoldNote);
    fields.Add("levelCompletedInfo", &ResultWindow::levelCompletedInfo);
    fields.Add("currentClaimGold", &ResultWindow::currentClaimGold);
    fields.Add("claimMultiplayer", &ResultWindow::claimMultiplayer);
    fields.Add("winProgressBarColor", &ResultWindow::winProgressBarColor);
    fields.Add("loseProgressBarColor", &ResultWindow::loseProgressBarColor);
    fields.Add("claimX2Color", &ResultWindow::claimX2Color);
    fields.Add("claimX4Color", &ResultWindow::claimX4Color);
    fields.Add("claimX5Color", &ResultWindow::claimX5Color);
    fields.Required("claimArrow", &ResultWindow::claimArrow);
    fields.Add("claimButton", &ResultWindow::claimButton);
    fields.Add("continueButton", &ResultWindow::continueButton);
    fields.Inject(&ResultWindow::_gamePlayManager, &ResultWindow::_currencyManager, &ResultWindow::_adManager,
                  &ResultWindow::_systemMessageManager, &ResultWindow::_audioManager);
}

void ResultWindow::Initialize(const Payload* payload) {
    if (!payload) {
        throw ArgumentNullException("payload");
    }
    // The level reward replaces the fight's gold and is not added to it: a level reward of 200
    // with 35 earned pays 200, and no level reward with 35 earned pays 35. It is set before
    // InitView, which may start the claim and draw amounts that are computed from it.
    _rewardGold = payload->LevelRewardGold > 0 ? payload->LevelRewardGold : payload->EarnedGold;
    InitView(*payload);
    _currencyManager->TryAndChangeGold(_rewardGold);
    _currencyManager->StashRewardGold(_rewardGold);
    // Taken before the level advances, because TryShowInterstitial judges the level that was
    // played. After a win on level 3 it still holds 3, so no interstitial is due.
    _resultLevel = _gamePlayManager->CurrentLevel();
    if (_isWinner) {
        _gamePlayManager->IncCurrentLevel();
    }
}

void ResultWindow::InitView(const Payload& payload) {
    _isWinner = payload.IsWinner;
    winResult->SetActive(_isWinner);
    loseResult->SetActive(!_isWinner);
    // Chooses between two panels of which exactly one shows. A win without a level reward uses the
    // earned gold panel, just as a loss does.
    const bool paysLevelReward = _isWinner && payload.LevelRewardGold > 0;
    levelCompletedPanel->SetActive(paysLevelReward);
    earnedGoldPanel->SetActive(!paysLevelReward);
    progressBar->SetColor(_isWinner ? winProgressBarColor : loseProgressBarColor);
    progressBar->SetFillAmount(payload.TotalDamagePrecent);
    // Rounds to a whole percent, with ties going to the even number by default: 0.376 becomes 38
    // and 0.125 becomes 12.
    totalDamageInfo->SetText(
        fmt::format("{0}%", std::nearbyint(static_cast<double>(payload.TotalDamagePrecent) * 100)));
    earnedGoldInfo->SetText("+" + FormatBigNumber(payload.EarnedGold));
    battleGoldNote->SetText(FormatBigNumber(payload.EarnedGold));
    levelCompletedInfo->SetText(FormatBigNumber(payload.LevelRewardGold));

    WhenClicked(claimButton, {this, &ResultWindow::HandleClickClaimButton});
    WhenClicked(continueButton, {this, &ResultWindow::HandleClickContinueButton});
    // Asked only once, here. Without an ad at this moment the claim stays hidden for this window,
    // and the continue button is the way out.
    if (_adManager->IsRewardedReady()) {
        StartClaimProcess();
    } else {
        claimPanel->SetActive(false);
        claimButton->GetSceneObject().SetActive(false);
    }
    _showNoThanksDelay = Tweens::DelayedCall(delayShowNoThanksButton, [this] {
                             continueButton->GetSceneObject().SetActive(true);
                         }).SetLink(*this);
}

// Only the distance from the middle counts, and each limit belongs to the inner zone: -80 gives
// x2, 75 and 20 give x4, 17 and 0 give x5.
ResultWindow::ClaimTypes ResultWindow::MultiplierAt(float arrowX) {
    const float distance = std::abs(arrowX);
    return distance > 75 ? ClaimTypes::x2 : distance > 17 ? ClaimTypes::x4 : ClaimTypes::x5;
}

void ResultWindow::StartClaimProcess() {
    const auto follow = [this, heard = _claimMultiply]() mutable {
        // Compares the multiplier with the one seen an update earlier and stores it in the same
        // step, so each change sounds once. As the arrow is read only afterwards, the sound comes
        // one update after the new multiplier is drawn. The lambda is mutable because it keeps
        // that earlier value between updates.
        if (std::exchange(heard, _claimMultiply) != _claimMultiply) {
            _audioManager->PlayOnce(multiplySwap);
        }
        _claimMultiply = MultiplierAt(claimArrow->AnchoredPosition().x);
        DisplayClaimReward();
    };
    // Linear easing moves the arrow at an even speed, so the time over a zone follows from its
    // width alone. The back and forth goes on until StopClaimProcess ends it.
    _claimSequence = Tweens::AnchoredMoveX(*claimArrow, CLAIM_RANGE_TRANSFORM, claimArrowDurrationLoop)
                         .SetEase(Ease::Linear)
                         .SetLoops(Tween::FOREVER, LoopType::Yoyo)
                         .SetLink(*this)
                         .OnUpdate(follow);
    DisplayClaimReward();
}

void ResultWindow::StopClaimProcess() {
    claimButton->GetSceneObject().SetActive(false);
    // Without further updates _claimMultiply keeps its last value, which fixes the multiplier that
    // a finished ad pays.
    _claimSequence.Kill();
}

void ResultWindow::DisplayClaimReward() {
    const Color color = _claimMultiply == ClaimTypes::x2   ? claimX2Color
                        : _claimMultiply == ClaimTypes::x4 ? claimX4Color
                                                           : claimX5Color;
    claimMultiplayer->SetText(fmt::format("{0}x", static_cast<int>(_claimMultiply)));
    claimMultiplayer->SetColor(color);
    claimArrowImage->SetColor(color);
    currentClaimGold->SetText(FormatBigNumber(ClaimedGold()));
}

void ResultWindow::HandleClickClaimButton() {
    // The delay may still be running, and would otherwise bring the continue button back while the
    // ad is up.
    _showNoThanksDelay.Kill();
    continueButton->GetSceneObject().SetActive(false);
    StopClaimProcess();
    _adManager->ShowRewarded("result_window_claim", {this, &ResultWindow::CompletedShowClaimReward},
                             {this, &ResultWindow::SkippedShowClaimReward},
                             {this, &ResultWindow::FailedShowClaimReward});
}

void ResultWindow::CompletedShowClaimReward() {
    // Paid at once, so that leaving the game before the window goes loses nothing.
    levelCompletedInfo->SetText(FormatBigNumber(ClaimedGold()));
    // The single reward was paid on opening, so only the rest is added. For 100 gold at x4 that is
    // 300, while the stash gets the whole 400 for the main window's coins.
    _currencyManager->TryAndChangeGold(ClaimedGold() - _rewardGold);
    _currencyManager->StashRewardGold(ClaimedGold());
    Tweens::DelayedCall(delayToExitResultWindowAfterClaim, {this, &ResultWindow::ExitMainWindow}).SetLink(*this);
}

// Nothing is taken back: the player keeps the single reward. The claim button went with the click,
// so the continue button returns at once and is the only way on.
void ResultWindow::SkippedShowClaimReward() {
    claimPanel->SetActive(false);
    continueButton->GetSceneObject().SetActive(true);
}

void ResultWindow::FailedShowClaimReward() {
    UI::InfoDialog::MessageExtension::NoAdAvailableMessage(*_systemMessageManager);
    SkippedShowClaimReward();
}

void ResultWindow::HandleClickContinueButton() {
    // Hidden first, so that a second click can't ask for another interstitial or leave twice.
    continueButton->GetSceneObject().SetActive(false);
    StopClaimProcess();
    if (!TryShowInterstitial()) {
        ExitMainWindow();
    }
}

bool ResultWindow::TryShowInterstitial() {
    // A win needs only the level, while a loss also needs a long enough losing streak. Losing on
    // level 6 with a streak of 2 leaves at once; with a streak of 3 an interstitial is asked for.
    if (_resultLevel < FIRST_LEVEL_WITH_INTERSTITIALS ||
        (!_isWinner && _gamePlayManager->LoseStrick() < LOSSES_BEFORE_AN_INTERSTITIAL)) {
        return false;
    }
    // The same delegate serves both outcomes, so the player gets out of the window whichever one
    // is reported.
    const Delegate<> goOn{this, &ResultWindow::HandleShowInterstitial};
    _adManager->ShowInterstitial(_isWinner ? "result_window_win" : "result_window_lose", goOn, goOn);
    return true;
}

void ResultWindow::ExitMainWindow() {
    // A won level was already advanced in Initialize, so wins and losses can pass the same value
    // here.
    _gamePlayManager->UploadLevelScene(GamePlayManager::KEEP_LEVEL);
}
