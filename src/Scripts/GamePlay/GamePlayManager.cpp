/*
 * Drives a level from preparation to result. UploadLevelScene sets up both armies and marks the
 * level prepared, StartLevel turns that into a running fight, and the damage handlers subtract
 * from each side's total until one is used up and FinishLevel schedules the result window. Two
 * flags guard these phases: one lets a prepared level start once, the other says whether a fight
 * is being counted. Progress, purchase counts and a snapshot of an interrupted fight share one
 * saved record, so most steps end by saving it. Initialize has to run first, because it finds the
 * army unit and the config that the rest uses.
 */
#include "Scripts/GamePlay/GamePlayManager.h"

#include "Engine/Application.h"
#include "Engine/Core/Fields.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Tweens/Tweens.h"
#include "Scripts/Actors/Abilites/ActorBaseAbility.h"
#include "Scripts/Actors/Abilites/ActorFightAbility.h"
#include "Scripts/Actors/Fighters.h"
#include "Scripts/Analytic/AnalyticsManager.h"
#include "Scripts/GamePlay/Armies/ArmyInteractionsAbility.h"
#include "Scripts/GamePlay/Armies/ArmyViewAbility.h"
#include "Scripts/GamePlay/CurrencyManager.h"
#include "Scripts/GamePlay/GamePlayConfig.h"
#include "Scripts/GamePlay/LevelData/LevelManager.h"
#include "Scripts/Particle/ParticleManager.h"
#include "Scripts/UI/Windows/GameWindow.h"
#include "Scripts/UI/Windows/MainWindow.h"
#include "Scripts/UI/Windows/ResultWindow.h"
#include "Services/AudioManager/IAudioManager.h"
#include "Services/Configs/IConfigProvider.h"
#include "UI/UIFramework/Windows/IWindowManager.h"

#include <fmt/format.h>

using namespace Engine;

namespace {

constexpr float RESULT_DELAY = 0.5f;
constexpr int FIRST_REWARDED_LEVEL = 4;

/// A saved counter can hold anything, and must not overflow.
void Increment(int& counter) {
    counter += counter < std::numeric_limits<int>::max();
}

/// As the analytics have always had it: rounded to hundredths and then cut, so that 0.29 gives 28.
int ToPercent(float share) {
    return static_cast<int>(std::nearbyint(static_cast<double>(share) * 100) / 100 * 100);
}

} // namespace

REGISTER_TYPE(GamePlayManager::PersistentData);
REGISTER_TYPE(GamePlayManager, IDisposable);

void GamePlayManager::PersistentData::Describe(Fields<PersistentData>& fields) {
    fields.Add("CurrentLevel", &PersistentData::CurrentLevel);
    fields.Add("TryCount", &PersistentData::TryCount);
    fields.Add("LoseStrick", &PersistentData::LoseStrick);
    fields.Add("BonkoActorBuyCount", &PersistentData::BonkoActorBuyCount);
    fields.Add("BombActorBuyCount", &PersistentData::BombActorBuyCount);
    fields.Add("IsNeedToSendFinishEventOnStart", &PersistentData::IsNeedToSendFinishEventOnStart);
    fields.Add("BufferLevelTime", &PersistentData::BufferLevelTime);
    fields.Add("BufferLevelProgress", &PersistentData::BufferLevelProgress);
}

void GamePlayManager::Describe(Fields<GamePlayManager>& fields) {
    fields.Inject(&GamePlayManager::_persistentData, &GamePlayManager::_configProvider,
                  &GamePlayManager::_windowManager, &GamePlayManager::_particleManager,
                  &GamePlayManager::_currencyManager, &GamePlayManager::_levelManager, &GamePlayManager::_audioManager,
                  &GamePlayManager::_analyticsManager);
}

void GamePlayManager::Initialize() {
    _gamePlayConfig = _configProvider->Get<GamePlayConfig>();
    // Comes before the first upload, because a saved level below 1 would make GenerateLevel throw.
    MendSavedRecord();
    _armyUnit = ArmyViewAbility::FindArmyUnit();
    // Listening starts before the upload below, so that the fighters it spawns can already update
    // the buy state.
    AddListener(ArmyView().OnSpawnedActor, {this, &GamePlayManager::HandleSpawnedActor}).AddTo(_compositeDisposable);
    UploadLevelScene(KEEP_LEVEL);
    Application::Current().FocusChanged.Add({this, &GamePlayManager::HandleApplicationFocus}).Release();
    // The upload above keeps the level number and, with no fight running, leaves the buffered
    // event alone, so the report still names the level that was interrupted.
    TrySendBufferLogFinishLevel();
}

void GamePlayManager::MendSavedRecord() {
    std::vector<std::string> mends;
    if (const int saved = CurrentLevel(); saved < 1) {
        _persistentData->CurrentLevel = 1;
        mends.push_back(fmt::format("there is no level {}, so the game goes on from level 1", saved));
    }
    for (const ActorTypes type : {ActorTypes::Bonko, ActorTypes::Bomb}) {
        if (int& bought = BuyCountOf(type); bought < 0) {
            // The count is a reference into the record, so the message must be built before the
            // reset, or it would report 0 instead of the value found.
            mends.push_back(fmt::format("{} {} fighters cannot have been bought, so the count starts at 0 again",
                                        bought, EnumName(type)));
            bought = 0;
        }
    }
    // Both kinds of repair are gathered first, so that the record is mended with one write and one
    // message.
    if (!mends.empty()) {
        _persistentData.SaveMended(fmt::format("{}", fmt::join(mends, "; ")));
    }
}

void GamePlayManager::Dispose() {
    Application::Current().FocusChanged.Remove({this, &GamePlayManager::HandleApplicationFocus});
    _gameCompositeDisposable.Dispose();
    _compositeDisposable.Dispose();
}

ArmyViewAbility& GamePlayManager::ArmyView() const {
    return *_armyUnit->GetAbility<ArmyViewAbility>();
}

ArmyInteractionsAbility& GamePlayManager::ArmyInteractions() const {
    return *_armyUnit->GetAbility<ArmyInteractionsAbility>();
}

void GamePlayManager::UploadLevelScene(int targetLevel) {
    // First, so that a level that does not exist is never saved.
    const Level level = _levelManager->GenerateLevel(targetLevel == KEEP_LEVEL ? CurrentLevel() : targetLevel);

    // A finished fight opens its result window half a second later. If a new level is set up
    // within that time, the old result must not appear over it.
    _pendingResult.Kill();
    // Ends the abandoned fight before the armies are replaced, so that its damage no longer
    // counts. The save stores the cleared finish event, which would otherwise be reported at the
    // next start.
    if (_isLevelPlaying) {
        EndFight();
        _persistentData.Save();
    }
    if (targetLevel != KEEP_LEVEL) {
        _persistentData->CurrentLevel = targetLevel;
        _persistentData.Save();
    }
    // Has to be set before OpenMainWindow, whose loop gives up as soon as the level is not
    // prepared.
    _isLevelPrepared = true;
    Detach(OpenMainWindow());
    // Takes back the deactivator that StartLevel added. The refresh comes after both spawns, so
    // that it covers the new fighters.
    ArmyInteractions().RemoveDeactivator(this);
    ArmyView().SpawnOwnActors();
    ArmyView().SpawnEnemyActorsRelativeToLevel(level);
    ArmyInteractions().RefreshInteractionOwnActors();
}

Task<> GamePlayManager::OpenMainWindow() {
    // A fight that is abandoned at once finds the last main window still closing.
    while (_isLevelPrepared && !_windowManager->Open<MainWindow>()) {
        co_await NextFrame();
    }
    RaiseBuyState();
}

void GamePlayManager::HandleSpawnedActor(Ref<GameUnit> /*unit*/) {
    RaiseBuyState();
}

void GamePlayManager::RaiseBuyState() {
    // This is a signal for listeners. A purchase makes its own checks, of the free cell and the
    // gold, and does not look at the try count.
    OnReadyBuyState.Invoke(_persistentData->TryCount >= 1 && ArmyView().HasUnlockedCell(ActorSideTypes::Own));
}

// Returns a reference into the saved record, so callers can change the count in place and must
// save afterwards. Every type other than Bonko shares the Bomb count.
int& GamePlayManager::BuyCountOf(ActorTypes actorType) const {
    return actorType == ActorTypes::Bonko ? _persistentData->BonkoActorBuyCount : _persistentData->BombActorBuyCount;
}

// The price follows the number of the coming purchase: 1, 16, 81 and 256 gold for the first four,
// then the fourth power raised again to 1.2, so the fifth costs about 2265 instead of 625. Adding
// 1.0 makes the sum a double, which keeps a full counter from overflowing.
double GamePlayManager::GetCostBuyActor(ActorTypes actorType) const {
    const double number = BuyCountOf(actorType) + 1.0;
    const double cost = std::pow(number, 4);
    return number < 5 ? cost : std::pow(cost, static_cast<double>(1.2f));
}

int GamePlayManager::FreeOwnCellCount() const {
    return ArmyView().UnlockedCellCount(ActorSideTypes::Own);
}

bool GamePlayManager::TryBuySpawnDefaultActor(ActorTypes actorType, bool isReward) {
    // The cell is tested before the gold, so a full field never costs anything. It is also why the
    // result of the spawn below is used without a test.
    if (!ArmyView().HasUnlockedCell(ActorSideTypes::Own) ||
        (!isReward && !_currencyManager->TryAndChangeGold(-GetCostBuyActor(actorType)))) {
        return false;
    }
    Transform& fighter = ArmyView().TrySpawnActorInRandomCell(ActorSideTypes::Own, actorType, 1)->GetTransform();
    ArmyInteractions().RefreshInteractionOwnActors();
    _particleManager->SpawnParticle(*_gamePlayConfig->BuyParticle(), fighter.Position(), &fighter);
    // A reward leaves the count alone and so does not raise the next price. For a paid fighter the
    // count grows only after the price was taken, and the analytics receive the new count.
    if (!isReward) {
        Increment(BuyCountOf(actorType));
        _persistentData.Save();
        _analyticsManager->LogUnitPurchaseEvent(actorType, BuyCountOf(actorType), CurrentLevel());
    }
    return true;
}

void GamePlayManager::StartLevel() {
    // Clears the flag while testing it, so a second call for the same preparation stops here and
    // cannot count another try.
    if (!std::exchange(_isLevelPrepared, false)) {
        return;
    }
    ArmyInteractions().AddDeactivator(this);
    for (const Ref<GameUnit>& fighter : Fighters::All()) {
        if (const auto fight = fighter->GetAbility<ActorFightAbility>()) {
            fight->LaunchFight();
        }
    }
    ArmyView().ClearAllCells();
    InitializeGameProcess();

    Increment(_persistentData->TryCount);
    _persistentData.Save();
    // The time is set before the fight is marked as playing, because a focus change during play
    // measures from it.
    _levelStartTime = Time::Now();
    _isLevelPlaying = true;
    _analyticsManager->LogStartLevelEvent(CurrentLevel(), _persistentData->TryCount);

    // An empty side would never take the damage that ends a fight.
    if (_enemyArmyHealth <= 0 || _ownArmyHealth <= 0) {
        // Comes last, so that the finish event follows the start event. If both sides are empty,
        // the player wins.
        FinishLevel(_enemyArmyHealth <= 0);
    }
}

// Sums the starting health of each side and subscribes to the damage of each fighter with the
// handler for its side. The subscriptions go into the composite that EndFight disposes of. The
// window may be missing; the totals and the gold are worked out all the same.
void GamePlayManager::InitializeGameProcess() {
    GameWindow* window = _windowManager->Open<GameWindow>();
    _ownArmyHealth = _enemyArmyHealth = 0;
    for (const Ref<GameUnit>& unit : Fighters::All()) {
        const auto fighter = unit->GetAbility<ActorBaseAbility>();
        const bool isOwn = fighter->ActorSideType() == ActorSideTypes::Own;
        (isOwn ? _ownArmyHealth : _enemyArmyHealth) += fighter->Heal();
        AddListener(fighter->OnDamaged,
                    {this, isOwn ? &GamePlayManager::HandleOwnArmyDamaged : &GamePlayManager::HandleEnemyArmyDamaged})
            .AddTo(_gameCompositeDisposable);
    }
    _currentOwnArmyHealth = _ownArmyHealth;
    _currentEnemyArmyHealth = _enemyArmyHealth;
    if (window) {
        window->SetMaxOwnArmyHealth(_ownArmyHealth);
        window->SetMaxEnemyArmyHealth(_enemyArmyHealth);
        window->DisplayCurrentOwnArmyHealth(_ownArmyHealth);
        window->DisplayCurrentEnemyArmyHealth(_enemyArmyHealth);
    }
    CalculateLevelGold();
}

// Fixes the gold when the fight starts, from the level being played. Level 3 gives 81 to the power
// 1.25, which is 243, plus 49: at most 292 and no reward. Level 4 gives 1024 plus 49, so 1073, and
// a win adds a reward of 10730.
void GamePlayManager::CalculateLevelGold() {
    _maxEarnedGold = std::nearbyint(std::pow(std::nearbyint(std::pow(CurrentLevel(), 4)), 1.25)) + 49;
    _levelRewardGold = CurrentLevel() < FIRST_REWARDED_LEVEL ? 0 : std::nearbyint(_maxEarnedGold * 10);
}

void GamePlayManager::HandleOwnArmyDamaged(double damage) {
    _currentOwnArmyHealth -= damage;
    if (GameWindow* window = _windowManager->TryGetWindow<GameWindow>()) {
        window->DisplayCurrentOwnArmyHealth(_currentOwnArmyHealth);
    }
    // Checked after the display is updated, because FinishLevel closes the game window.
    if (_currentOwnArmyHealth <= 0) {
        FinishLevel(false);
    }
}

void GamePlayManager::HandleEnemyArmyDamaged(double damage) {
    _currentEnemyArmyHealth -= damage;
    if (GameWindow* window = _windowManager->TryGetWindow<GameWindow>()) {
        window->DisplayCurrentEnemyArmyHealth(_currentEnemyArmyHealth);
    }
    if (_currentEnemyArmyHealth <= 0) {
        FinishLevel(true);
    }
}

void GamePlayManager::FinishLevel(bool isWinner) {
    // Comes before the save below, so that one write stores both the cleared finish event and the
    // new losing streak. The health totals stay, and DamageShare still needs them.
    EndFight();
    _audioManager->PlayOnce(isWinner ? _gamePlayConfig->WinLevel() : _gamePlayConfig->LoseLevel());
    if (isWinner) {
        _persistentData->LoseStrick = 0;
    } else {
        Increment(_persistentData->LoseStrick);
    }
    _persistentData.Save();
    Detach(_windowManager->Close<GameWindow>());

    const float share = DamageShare();
    // A loss still pays for the damage done: with half of the enemy's health gone on level 4, it
    // earns 536.5 of 1073 gold. The level reward is added only for a win.
    const ResultWindow::Payload result{
        .IsWinner = isWinner,
        .TotalDamagePrecent = share,
        .EarnedGold = _maxEarnedGold * share,
        .LevelRewardGold = isWinner ? _levelRewardGold : 0,
    };
    _pendingResult = Tweens::DelayedCall(RESULT_DELAY, [this, result] { _windowManager->Open<ResultWindow>(result); });
    SendLogFinishLevel(isWinner, share);
}

void GamePlayManager::EndFight() {
    _gameCompositeDisposable.Dispose();
    // From here a focus change records nothing, so the event cleared below stays cleared until
    // another fight runs.
    _isLevelPlaying = false;
    ClearBufferedFinish();
}

// Moves only the saved number. The armies change when UploadLevelScene next builds the level, for
// which KEEP_LEVEL then means the new number.
void GamePlayManager::IncCurrentLevel() {
    Increment(_persistentData->CurrentLevel);
    _persistentData.Save();
}

float GamePlayManager::DamageShare() const {
    // An enemy that began with 200 health and has 50 left gives 0.75. An army without health
    // counts as fully destroyed, which also avoids a division by zero.
    return _enemyArmyHealth > 0 ? 1 - static_cast<float>(_currentEnemyArmyHealth) / static_cast<float>(_enemyArmyHealth)
                                : 1;
}

int GamePlayManager::SecondsPlayed() const {
    return static_cast<int>(static_cast<float>(Time::Now() - _levelStartTime));
}

void GamePlayManager::SendLogFinishLevel(bool isWinner, float totalDamagePrecent) {
    _analyticsManager->LogFinishLevelEvent(CurrentLevel(), _persistentData->TryCount, isWinner ? "win" : "lose",
                                           SecondsPlayed(), ToPercent(totalDamagePrecent));
}

// Runs when focus is lost and when it returns. Losing it stores a snapshot and marks it for
// reporting; coming back withdraws the mark. The save is immediate, because the application may be
// closed without another call.
void GamePlayManager::HandleApplicationFocus(bool focusStatus) {
    if (!_isLevelPlaying) {
        return;
    }
    _persistentData->BufferLevelProgress = ToPercent(DamageShare());
    _persistentData->BufferLevelTime = SecondsPlayed();
    _persistentData->IsNeedToSendFinishEventOnStart = !focusStatus;
    _persistentData.Save();
}

void GamePlayManager::TrySendBufferLogFinishLevel() {
    if (!_persistentData->IsNeedToSendFinishEventOnStart) {
        return;
    }
    _analyticsManager->LogFinishLevelEvent(CurrentLevel(), _persistentData->TryCount, "game_closed",
                                           _persistentData->BufferLevelTime, _persistentData->BufferLevelProgress);
    // Cleared and saved once sent, so that the next start does not report the same fight again.
    ClearBufferedFinish();
    _persistentData.Save();
}

void GamePlayManager::ClearBufferedFinish() {
    _persistentData->IsNeedToSendFinishEventOnStart = false;
    _persistentData->BufferLevelTime = 0;
    _persistentData->BufferLevelProgress = 0;
}
