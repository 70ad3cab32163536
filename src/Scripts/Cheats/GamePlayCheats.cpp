/*
 * Adds three tabs to the debug console that change the running game: its fighters, its gold and
 * its level. Each tab keeps the value typed into the console in a field of its own, and its
 * buttons read that field only when pressed. Changing a value therefore does nothing to the game
 * until a button follows.
 */
#include "Engine/Core/Fields.h"
#include "Scripts/Cheats/CheatTab.h"
#include "Scripts/GamePlay/Armies/ArmyInteractionsAbility.h"
#include "Scripts/GamePlay/Armies/ArmyViewAbility.h"
#include "Scripts/GamePlay/CurrencyManager.h"
#include "Scripts/GamePlay/GamePlayManager.h"
#include "Scripts/GamePlay/LevelData/LevelManager.h"

using namespace Engine;

/// Puts any own fighter into a free cell.
class ActorSpawnerCheat final : public CheatTab {
public:
    std::string Name() const override { return "Actor Spawner Cheat"; }

    void Initialize() override {
        AddOption<int>(
            "Actor Level", [this] { return changeLevelValue; }, [this](int value) { changeLevelValue = value; });
        AddDropdown<ActorTypes>(
            "Actor Type", [this] { return actorType; }, [this](ActorTypes value) { actorType = value; },
            {ActorTypes::Bonko, ActorTypes::Bomb}, [](ActorTypes type) { return std::string(EnumName(type)); });
        AddButton("Spawn", {this, &ActorSpawnerCheat::Spawn});
    }

private:
    void Spawn() const {
        // The option's setter stores any number, so the range is checked here. Level 1 and
        // LIMIT_UNIT_LEVEL itself both pass.
        if (changeLevelValue < 1 || changeLevelValue > LevelManager::LIMIT_UNIT_LEVEL) {
            Log::Warning("[ActorSpawnerCheat] There is no fighter of level {}", changeLevelValue);
            return;
        }
        // Without an army unit the button does nothing.
        const Ref<GameUnit> army = ArmyViewAbility::FindArmyUnit();
        // The interactions are refreshed only once the spawn reports success, since a failed one
        // has added no fighter to account for.
        if (army && army->GetAbility<ArmyViewAbility>()->TrySpawnActorInRandomCell(ActorSideTypes::Own, actorType,
                                                                                   changeLevelValue)) {
            army->GetAbility<ArmyInteractionsAbility>()->RefreshInteractionOwnActors();
        }
    }

    int changeLevelValue = 1;
    ActorTypes actorType = ActorTypes::Bonko;
};

/// Gives and takes gold.
class ChangeGoldCheat final : public CheatTab {
public:
    static void Describe(Fields<ChangeGoldCheat>& fields) { fields.Inject(&ChangeGoldCheat::_currencyManager); }

    std::string Name() const override { return "Change Gold Cheat"; }

    void Initialize() override {
        AddOption<double>(
            "Change Gold Value", [this] { return changeGoldValue; }, [this](double value) { changeGoldValue = value; });
        AddButton("Increment", [this] { _currencyManager->TryAndChangeGold(changeGoldValue); });
        // Uses the same call as Increment with the sign turned: a value of 50 passes -50 here, and
        // a value of -50 makes this button add.
        AddButton("Decrement", [this] { _currencyManager->TryAndChangeGold(-changeGoldValue); });
        // The balance is read at the press, so with 120 gold this passes -120 whatever the typed
        // value is.
        AddButton("Clear", [this] { _currencyManager->TryAndChangeGold(-_currencyManager->GetCurrentGoldCount()); });
    }

private:
    double changeGoldValue = 0;
    CurrencyManager* _currencyManager = nullptr;
};

/// Jumps to any level.
class ChangeLevelCheat final : public CheatTab {
public:
    static void Describe(Fields<ChangeLevelCheat>& fields) { fields.Inject(&ChangeLevelCheat::_gamePlayManager); }

    std::string Name() const override { return "Change Level Cheat"; }

    void Initialize() override {
        // Read once, so the target starts at the level current at start-up and does not follow
        // later changes of level.
        changeLevelValue = _gamePlayManager->CurrentLevel();
        AddOption<int>(
            "Target Level", [this] { return changeLevelValue; }, [this](int value) { changeLevelValue = value; });
        AddButton("Change Target", [this] { GoTo(changeLevelValue); });
        // Widened before adding, because one more than the largest `int` would overflow. In 64
        // bits the sum is 2147483648, which GoTo turns down.
        AddButton("Next Level", [this] { GoTo(std::int64_t{_gamePlayManager->CurrentLevel()} + 1); });
    }

private:
    void GoTo(std::int64_t level) const {
        // The upper check makes the narrowing cast below keep its value. A valid level is still
        // ignored, without a message, while there is no army unit.
        if (level < 1 || !std::in_range<int>(level)) {
            Log::Warning("[ChangeLevelCheat] There is no level {}", level);
        } else if (ArmyViewAbility::FindArmyUnit()) {
            _gamePlayManager->UploadLevelScene(static_cast<int>(level));
        }
    }

    int changeLevelValue = 1;
    GamePlayManager* _gamePlayManager = nullptr;
};

REGISTER_TYPE(ActorSpawnerCheat, CheatTab);
REGISTER_TYPE(ChangeGoldCheat, CheatTab);
REGISTER_TYPE(ChangeLevelCheat, CheatTab);
