#pragma once

#include "Engine/Tweens/Tween.h"
#include "Scripts/Actors/ActorTypes.h"
#include "Scripts/Packages.h"
#include "Scripts/Utility/SavedRecord.h"

class AnalyticsManager;
class ArmyInteractionsAbility;
class ArmyViewAbility;
class CurrencyManager;
class GamePlayConfig;
class IParticleManager;
class LevelManager;

/// The road of a level: prepares the field, sells fighters, starts the fight, keeps each side's total health, and
/// hands the outcome to the result window, which leads back to the next preparation.
class GamePlayManager final : public Engine::IDisposable {
public:
    /// For `UploadLevelScene`.
    static constexpr int KEEP_LEVEL = -1;

    struct PersistentData {
        static constexpr const char* SAVE_KEY = "GamePlayManager";
        static void Describe(Engine::Fields<PersistentData>& fields);

        int CurrentLevel = 1;
        /// Fights started, on all levels together.
        int TryCount = 0;
        /// Losses since the last win.
        int LoseStrick = 0;
        int BonkoActorBuyCount = 0;
        int BombActorBuyCount = 0;
        // How a fight stood when the application lost focus, to be reported if it never comes back.
        bool IsNeedToSendFinishEventOnStart = false;
        int BufferLevelTime = 0;
        int BufferLevelProgress = 0;
    };

    static void Describe(Engine::Fields<GamePlayManager>& fields);

    /// Whether fighters are on sale: after the first fight has been started, and while a cell is free.
    DisposableAction<bool> OnReadyBuyState;

    /// Once, when the main scene and the main UI group are there.
    void Initialize();
    void Dispose() override;

    /// Opens the main window and sets both armies up anew. A fight that has not shown its result yet is abandoned.
    void UploadLevelScene(int targetLevel);
    /// Does nothing unless a level has been prepared since the last start.
    void StartLevel();
    void IncCurrentLevel();

    // Each places a level 1 fighter, for gold unless it is a reward. When it cannot, it changes nothing.
    bool TryBuySpawnDefaultBonkoActor(bool isReward) { return TryBuySpawnDefaultActor(ActorTypes::Bonko, isReward); }
    bool TryBuySpawnDefaultBombActor(bool isReward) { return TryBuySpawnDefaultActor(ActorTypes::Bomb, isReward); }
    bool TryBuySpawnDefaultActor(ActorTypes actorType, bool isReward);
    double GetCostBuyActor(ActorTypes actorType) const;
    /// The own cells that a bought fighter could go to now.
    int FreeOwnCellCount() const;

    int CurrentLevel() const { return _persistentData->CurrentLevel; }
    int LoseStrick() const { return _persistentData->LoseStrick; }
    /// As it was when the fight began.
    double EnemyArmyHealth() const { return _enemyArmyHealth; }
    /// The gold for destroying all of the enemy's health.
    double MaxEarnedGold() const { return _maxEarnedGold; }

private:
    /// Values that no play can have saved become the nearest that it can, and the file as found is kept.
    void MendSavedRecord();
    ArmyViewAbility& ArmyView() const;
    ArmyInteractionsAbility& ArmyInteractions() const;
    int& BuyCountOf(ActorTypes actorType) const;

    Engine::Task<> OpenMainWindow();
    void HandleSpawnedActor(Ref<GameUnit> unit);
    void RaiseBuyState();

    void InitializeGameProcess();
    void CalculateLevelGold();
    void HandleOwnArmyDamaged(double damage);
    void HandleEnemyArmyDamaged(double damage);
    void FinishLevel(bool isWinner);
    /// Ends the counting of damage and forgets the buffered finish event. The caller saves.
    void EndFight();
    float DamageShare() const;
    int SecondsPlayed() const;

    void SendLogFinishLevel(bool isWinner, float totalDamagePrecent);
    void HandleApplicationFocus(bool focusStatus);
    void TrySendBufferLogFinishLevel();
    void ClearBufferedFinish();

    Ref<GameUnit> _armyUnit;
    Ref<GamePlayConfig> _gamePlayConfig;
    bool _isLevelPrepared = false;
    bool _isLevelPlaying = false;
    double _levelStartTime = 0;
    double _ownArmyHealth = 0;
    double _currentOwnArmyHealth = 0;
    double _enemyArmyHealth = 0;
    double _currentEnemyArmyHealth = 0;
    double _maxEarnedGold = 0;
    double _levelRewardGold = 0;
    Engine::Tween _pendingResult;
    CompositeDisposable _gameCompositeDisposable;
    CompositeDisposable _compositeDisposable;

    SavedRecord<PersistentData> _persistentData;
    IConfigProvider* _configProvider = nullptr;
    IWindowManager* _windowManager = nullptr;
    IParticleManager* _particleManager = nullptr;
    CurrencyManager* _currencyManager = nullptr;
    LevelManager* _levelManager = nullptr;
    IAudioManager* _audioManager = nullptr;
    AnalyticsManager* _analyticsManager = nullptr;
};
