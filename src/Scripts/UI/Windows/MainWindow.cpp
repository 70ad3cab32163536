/*
 * Runs the shop between fights. Changes of gold, purchases and ad outcomes lead back to the two
 * cost methods, which redraw a price and choose whether its gold button or its ad button shows.
 * Each of the three outcomes of a rewarded ad ends in EndRewardOffer, which uses up that fighter's
 * offer. The gold counter keeps its own amount: it opens without the stashed reward, and coins
 * that fly in add it back share by share.
 */
#include "Scripts/UI/Windows/MainWindow.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Random.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/Widgets/Text.h"
#include "Scripts/Audio/AudioManagerExtensions.h"
#include "Scripts/GamePlay/CurrencyManager.h"
#include "Scripts/GamePlay/GamePlayManager.h"
#include "Scripts/Particle/ParticleManager.h"
#include "Scripts/UI/Windows/SettingsWindow.h"
#include "Scripts/Utility/IntToStringExtencion.h"
#include "Services/Ads/IAdManager.h"
#include "UI/UIFramework/Components/CustomButton.h"
#include "UI/UIFramework/Windows/IWindowManager.h"

using namespace Engine;
using IntToStringExtencion::FormatBigNumber;

namespace {

// Sets both how many fighters CompleteReward tries to place and the upper limit of the number on
// the badges, so the two stay in step.
constexpr int FIGHTERS_PER_REWARD = 2;

} // namespace

REGISTER_TYPE(MainWindow, SubscribingWindow);

void MainWindow::Describe(Fields<MainWindow>& fields) {
    fields.Add("buySound", &MainWindow::buySound);
    fields.Add("clickSound", &MainWindow::clickSound);
    fields.Add("startLevelSound", &MainWindow::startLevelSound);
    fields.Add("goldSound", &MainWindow::goldSound);
    fields.Required("settingsButton", &MainWindow::settingsButton);
    fields.Add("startButton", &MainWindow::startButton);
    fields.Add("buyBombButton", &MainWindow::buyBombButton);
    fields.Add("rewardBombButton", &MainWindow::rewardBombButton);
    fields.Add("buyBonkoButton", &MainWindow::buyBonkoButton);
    fields.Add("rewardBonkoButton", &MainWindow::rewardBonkoButton);
    fields.Required("buyButtons", &MainWindow::buyButtons);
    fields.Add("buyBombGoldCost", &MainWindow::buyBombGoldCost);
    fields.Add("buyBonkoGoldCost", &MainWindow::buyBonkoGoldCost);
    fields.Add("rewardBombCount", &MainWindow::rewardBombCount);
    fields.Add("rewardBonkoCount", &MainWindow::rewardBonkoCount);
    fields.Required("currentLevel", &MainWindow::currentLevel);
    fields.Add("goldCount", &MainWindow::goldCount);
    fields.Add("notEnoughGoldColor", &MainWindow::notEnoughGoldColor);
    fields.Add("enoughGoldColor", &MainWindow::enoughGoldColor);
    fields.Required("goldIcon", &MainWindow::goldIcon);
    fields.Required("goldSpawnedParticle", &MainWindow::goldSpawnedParticle);
    fields.Required("goldTemplate", &MainWindow::goldTemplate);
    fields.Add("goldSpawnedParticleParent", &MainWindow::goldSpawnedParticleParent);
    fields.Inject(&MainWindow::_particleManager, &MainWindow::_gamePlayManager, &MainWindow::_currencyManager,
                  &MainWindow::_adManager, &MainWindow::_systemMessageManager, &MainWindow::_audioManager);
}

void MainWindow::Initialize() {
    WhenClicked(settingsButton, {this, &MainWindow::HandleSettingsButtonClick});
    WhenClicked(startButton, {this, &MainWindow::HandleStartButtonClick});
    WhenClicked(buyBonkoButton, {this, &MainWindow::HandleBuyBonkoButtonClick});
    WhenClicked(rewardBonkoButton, {this, &MainWindow::HandleRewardBonkoButtonClick});
    WhenClicked(buyBombButton, {this, &MainWindow::HandleBuyBombButtonClick});
    WhenClicked(rewardBombButton, {this, &MainWindow::HandleRewardBombButtonClick});
    AddListener(_currencyManager->OnChangedGoldCount, {this, &MainWindow::HandleChangedGold})
        .AddTo(_compositeDisposable);
    AddListener(_gamePlayManager->OnReadyBuyState, {this, &MainWindow::HandleOnBuyStateReady})
        .AddTo(_compositeDisposable);

    DisplayCurrentLevel();
    RefreshViewBuyButtons();
    DisplayRewardCounts();
    // The stashed reward is already part of the current gold, so it is taken off the counter first
    // and the coins bring it back. With 500 gold, 120 of it stashed, the counter opens at 380 and
    // climbs to 500.
    const double reward = _currencyManager->GetStashRewardGold();
    DisplayGoldCount(_currencyManager->GetCurrentGoldCount() - reward);
    GetStashGoldSpawnedParticle(reward);
}

void MainWindow::HandleSettingsButtonClick() {
    GetWindowManager().Open<SettingsWindow>();
}

void MainWindow::HandleStartButtonClick() {
    _gamePlayManager->StartLevel();
    _audioManager->PlayOnce(startLevelSound);
}

void MainWindow::HandleChangedGold(double value) {
    // Sets the counter to the new amount even while coins are flying. The coins that land
    // afterwards can't lift it past the real gold, because LaunchCoin caps the sum.
    DisplayGoldCount(value);
    RefreshViewBuyButtons();
}

void MainWindow::HandleOnBuyStateReady(bool value) {
    buyButtons->SetActive(value);
    // The badges depend on the number of free cells, so they are counted again whenever this state
    // changes.
    DisplayRewardCounts();
}

void MainWindow::Buy(ActorTypes type) {
    // The sound tells the outcome: a refused purchase gives only the click. The buttons are
    // redrawn in either case, which also asks again whether an ad is ready.
    _audioManager->PlayOnce(_gamePlayManager->TryBuySpawnDefaultActor(type, false) ? buySound : clickSound);
    RefreshViewBuyButtons();
}

void MainWindow::HandleRewardBonkoButtonClick() {
    _adManager->ShowRewarded("reward_bonko_button", {this, &MainWindow::CompletedRewardBonkoButton},
                             {this, &MainWindow::SkippedRewardBonkoButton},
                             {this, &MainWindow::FailedRewardBonkoButton});
}

void MainWindow::HandleRewardBombButtonClick() {
    _adManager->ShowRewarded("reward_bomb_button", {this, &MainWindow::CompletedRewardBombButton},
                             {this, &MainWindow::SkippedRewardBombButton}, {this, &MainWindow::FailedRewardBombButton});
}

void MainWindow::CompleteReward(ActorTypes type) {
    bool placed = false;
    for (int fighter = 0; fighter < FIGHTERS_PER_REWARD; ++fighter) {
        // The call stands on the left of || so that it runs on each pass. With the operands
        // swapped, the first success would short-circuit the second call and the player would get
        // one fighter instead of two.
        placed = _gamePlayManager->TryBuySpawnDefaultActor(type, true) || placed;
    }
    // One sound covers both fighters, and none plays when neither could be placed. The offer ends
    // below in each case.
    if (placed) {
        _audioManager->PlayOnce(buySound);
    }
    EndRewardOffer(type);
}

void MainWindow::FailReward(ActorTypes type) {
    UI::InfoDialog::MessageExtension::NoAdAvailableMessage(*_systemMessageManager);
    EndRewardOffer(type);
}

// Sets the flag before redrawing, since DisplayCost reads it: the ad button then gives way to the
// gold button, even if the gold is still short. Nothing here clears the flag again. A type other
// than Bonko is handled as Bomb, so a third type would need its own branch.
void MainWindow::EndRewardOffer(ActorTypes type) {
    if (type == ActorTypes::Bonko) {
        _isShowRewardBonko = true;
        DisplayBuyBonkoGoldCost();
    } else {
        _isShowRewardBomb = true;
        DisplayBuyBombGoldCost();
    }
}

void MainWindow::DisplayCurrentLevel() {
    currentLevel->SetText(LevelLabel(_gamePlayManager->CurrentLevel()));
}

void MainWindow::RefreshViewBuyButtons() {
    DisplayBuyBonkoGoldCost();
    DisplayBuyBombGoldCost();
}

void MainWindow::DisplayBuyBonkoGoldCost() {
    // One result drives both buttons, so exactly one of the pair is active.
    const bool showReward = DisplayCost(ActorTypes::Bonko, *buyBonkoGoldCost, _isShowRewardBonko);
    rewardBonkoButton->GetSceneObject().SetActive(showReward);
    buyBonkoButton->GetSceneObject().SetActive(!showReward);
}

void MainWindow::DisplayBuyBombGoldCost() {
    const bool showReward = DisplayCost(ActorTypes::Bomb, *buyBombGoldCost, _isShowRewardBomb);
    rewardBombButton->GetSceneObject().SetActive(showReward);
    buyBombButton->GetSceneObject().SetActive(!showReward);
}

void MainWindow::DisplayRewardCounts() {
    // Caps the badge at the room that is left: 5 free cells give +2, 1 gives +1 and a full board
    // gives +0.
    const std::string badge = fmt::format("+{}", std::min(FIGHTERS_PER_REWARD, _gamePlayManager->FreeOwnCellCount()));
    rewardBonkoCount->SetText(badge);
    rewardBombCount->SetText(badge);
}

// Writes and colours the price as well as deciding on the ad. Gold equal to the cost is enough:
// with 100 gold, a price of 100 is affordable, while a price of 101 brings the ad button if this
// offer is unused and an ad is ready at this moment.
bool MainWindow::DisplayCost(ActorTypes type, Text& label, bool wasRewardOffered) const {
    const double cost = _gamePlayManager->GetCostBuyActor(type);
    const bool isAffordable = _currencyManager->GetCurrentGoldCount() >= cost;
    label.SetText(FormatBigNumber(cost));
    label.SetColor(isAffordable ? enoughGoldColor : notEnoughGoldColor);
    return !isAffordable && !wasRewardOffered && _adManager->IsRewardedReady();
}

// Remembers the amount shown, because each landing coin adds its share to that and not to the real
// gold.
void MainWindow::DisplayGoldCount(double value) {
    _displayGold = value;
    goldCount->SetText(FormatBigNumber(value));
    ShakeGoldCounter();
}

void MainWindow::ShakeGoldCounter() {
    // Coins land in quick succession, so a shake that is still running is left to finish instead
    // of a second one being laid over it. The scale is set back to 1 at the end, so no remainder
    // of a shake builds up in the icon.
    if (!_currentShake.IsActive()) {
        _currentShake = Tweens::ShakeScale(goldIcon->GetTransform(), 0.1f, {.strength = 0.35f, .vibrato = 1})
                            .OnComplete({this, [this] { goldIcon->GetTransform().SetLocalScale(Vec3(1)); }});
    }
}

Vec3 MainWindow::GetGoldCounterPosition() const {
    return goldIcon->GetTransform().Position();
}

void MainWindow::GetStashGoldSpawnedParticle(double value) {
    // Without a reward there are no coins and no burst.
    if (value == 0) {
        return;
    }
    // The number varies around 15 and can't fall below 10, so the division below is never by zero.
    // The gold is split evenly: 300 over 15 coins is 20 each.
    const int coins = 15 + Random::Range(-5, 5);
    for (int i = 0; i < coins; ++i) {
        LaunchCoin(value / coins);
    }
    ParticleSystem& burst =
        _particleManager->SpawnParticle(*goldSpawnedParticle, Vec3(0), goldSpawnedParticleParent.Get());
    // Places the burst at its anchor under the parent, whatever position it was spawned with.
    burst.RequireComponent<RectTransform>().SetAnchoredPosition({0, 0});
}

// Sends one coin on its way in two stages, first outwards from its starting place and then into
// the counter. Both durations are drawn per coin, so the coins of one reward arrive spread out and
// the counter climbs in steps.
void MainWindow::LaunchCoin(double share) {
    const float scatterSeconds = 0.5f + Random::Range(-0.1f, 0.2f);
    const float flightSeconds = 0.75f + Random::Range(-0.1f, 0.2f);
    Transform& coin = Instantiate(*goldTemplate, {goldSpawnedParticleParent.Get()});
    coin.SetLocalScale(Vec3(Random::Range(0.5f, 1.0f)));
    coin.SetLocalRotation(EulerRotation({0, 0, Random::Range(-90, 90)}));
    // The direction is not normalised: each axis gets its own offset, from none up to 300 either
    // way, which spreads the coins over an area instead of a ring.
    const Vec3 direction{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), 0};
    const Vec3 scatter = direction * static_cast<float>(Random::Range(150, 300));

    // Runs when the coin lands, long after this method has returned, so it captures the share by
    // value and the coin through a Ref instead of the local reference.
    const auto arrive = [this, share, object = Ref(coin.GetSceneObject())] {
        AudioManagerExtensions::PlayOnceVaried(*_audioManager, goldSound);
        // The cap holds the counter at the real gold when some was spent during the flight, or
        // when the shares add up to slightly more through rounding. With 380 shown and a share of
        // 20 it goes to 400, but to 390 if only 390 is left.
        DisplayGoldCount(std::min(_displayGold + share, _currencyManager->GetCurrentGoldCount()));
        Engine::Destroy(object);
    };
    // Each Join runs beside the Append before it: the coin grows to full size while it scatters,
    // then shrinks while it flies to the counter. Both targets are worked out here, at launch, so
    // the coin doesn't follow a counter that moves later.
    Tweens::Sequence()
        .Append(Tweens::Move(coin, coin.Position() + scatter, scatterSeconds))
        .Join(Tweens::Scale(coin, Vec3(1), scatterSeconds))
        .Append(Tweens::Move(coin, GetGoldCounterPosition(), flightSeconds))
        .Join(Tweens::Scale(coin, Vec3(0.35f), flightSeconds))
        .OnComplete({this, arrive});
}
