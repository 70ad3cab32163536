/*
 * Audits the game frame by frame against its own save files. Purchases, results and watched ads
 * are turned into what is due in gold, levels and fighters, and Check requires the saves to have
 * moved by that much. Ad callbacks add to the dues while the game steps, so Check follows each
 * step and clears them at its end. After a restart Rejoin must run, to drop the fight and listen
 * to the ads afresh.
 */
#include "Endurance/Referee.h"

#include "Endurance/Require.h"
#include "Engine/Input/Input.h"
#include "Scripts/Actors/Abilites/ActorBaseAbility.h"
#include "Scripts/Analytic/AnalyticsManager.h"
#include "Scripts/GamePlay/Armies/ArmyViewAbility.h"
#include "Scripts/GamePlay/Armies/Cell.h"
#include "Scripts/GamePlay/CurrencyManager.h"
#include "Scripts/GamePlay/LevelData/LevelManager.h"
#include "Scripts/UI/Windows/MainWindow.h"
#include "Scripts/UI/Windows/ResultWindow.h"
#include "Sdk/Ads/IAdMediationSdk.h"

#include <fmt/format.h>

using namespace Engine;

namespace Testing {
namespace {

constexpr std::int64_t CELLS = 15;
constexpr std::array TYPES{ActorTypes::Bonko, ActorTypes::Bomb};

double CostOfPurchase(std::int64_t number) {
    // The third purchase costs 3^4 = 81, the fifth about 5^4.8, or 2265. The factor 1.2 is widened
    // from single precision, which makes the exponent differ slightly from 4.8.
    return std::pow(number, number < 5 ? 4 : 4 * static_cast<double>(1.2f));
}

double GoldOfLevel(int level) {
    // Level 2 gives 32 + 49 = 81.
    return std::nearbyint(std::pow(level, 5)) + 49;
}

/// In fighters of level 1, so a merge keeps it. Those below `fromLevel` do not count.
std::int64_t Worth(const std::vector<ActorInfo>& army, ActorTypes type, int fromLevel = 1) {
    std::int64_t worth = 0;
    for (const ActorInfo& fighter : army) {
        if (fighter.ActorType() == type && fighter.Level() >= fromLevel) {
            // Each level doubles the worth: two fighters of level 2 are worth 4, as is the one of
            // level 3 that they merge into.
            worth += std::int64_t{1} << (fighter.Level() - 1);
        }
    }
    return worth;
}

double HealthOf(ActorSideTypes side) {
    double health = 0;
    for (const Ref<ActorBaseAbility>& fighter : PlayedGame::FightersOf(side)) {
        health += fighter->Heal();
    }
    return health;
}

} // namespace

Referee::Referee(PlayedGame& game, Tally& tally) : _game(game), _tally(tally) {
    _books = ReadBooks();
    Rejoin();
}

void Referee::Rejoin() {
    // The books are kept, so the first check after a restart still compares the saves with those
    // from before it.
    _fight.reset();
    _resultGold.reset();
    Sdk::AdEvents& ads = _game.Resolve<Sdk::IAdMediationSdk>().Rewarded;
    _adListeners.clear();
    _adListeners.push_back(ads.Displayed.Add([this](const Sdk::AdInfo&) {
        // An ad counts only if its reward arrives between being displayed and being hidden. One
        // that is closed early leaves nothing due.
        _isAdWatched = false;
        // What the ad is for is in memory by now; the disk has it only when the frame ends.
        _adRecord = _game.Resolve<Trelvik::SaveProgress::IProgressManager>()
                        .TryGet<AnalyticsManager::PersistentData>(AnalyticsManager::PersistentData::SAVE_KEY)
                        ->AdSavedData;
    }));
    _adListeners.push_back(ads.RewardReceived.Add([this](const Sdk::AdInfo&) { _isAdWatched = true; }));
    _adListeners.push_back(ads.Hidden.Add([this](const Sdk::AdInfo&) {
        if (_isAdWatched) {
            NoteAdWatched();
        }
    }));
}

Referee::Books Referee::ReadBooks() {
    std::string text;
    for (const std::string key : {"GamePlayManager", "CurrencyManager", "ArmyViewAbility"}) {
        text += _game.Data().Read("Saves/" + key + ".json");
    }
    // Parsing is skipped while the three files read the same as last time. That relies on Check
    // storing each result in _books, so the stored text and the books belong together.
    if (std::exchange(_savedText, text) == text) {
        return _books;
    }
    return {
        .level = static_cast<int>(_game.SavedProgress("CurrentLevel")),
        .tries = static_cast<int>(_game.SavedProgress("TryCount")),
        .gold = _game.SavedGold(),
        .bought = {_game.SavedProgress("BonkoActorBuyCount"), _game.SavedProgress("BombActorBuyCount")},
        .army = _game.SavedArmy(),
    };
}

void Referee::Check(bool letGo) {
    const std::vector<std::string> exceptions = _game.Log().TakeExceptions();
    Require(exceptions.empty(), "Logged: {}", fmt::join(exceptions, "; "));

    const Books now = ReadBooks();
    // Purchases and the fight come before the comparisons, because they fill in what is due.
    NotePurchases(now);
    FollowFight(now);

    const double change = now.gold - _books.gold;
    // A billionth of the larger amount is let through for rounding, so 0.001 at a million gold.
    const double rounding = 1e-9 * std::max(now.gold, _books.gold);
    Require(now.gold >= 0 && change >= _due.leastGold - rounding && change <= _due.mostGold + rounding,
            "The gold went from {} to {}, where {} to {} was due", _books.gold, now.gold, _due.leastGold,
            _due.mostGold);
    Require(now.level == _books.level + _due.levels, "The level went from {} to {}", _books.level, now.level);
    CheckArmy(now, letGo);

    if (!_game.IsOpen<ResultWindow>()) {
        _resultGold.reset();
    } else if (!_resultGold) {
        // Holds what the fight itself paid, from the first frame of the result window until it
        // closes. FollowFight takes an empty value to mean a new result, so this must come after
        // it.
        _resultGold = change;
    }
    _books = now;
    _due = {};
    // Set only after CheckArmy, which needs to know whether the main window was open in the frame
    // before.
    _isPreparing = _game.IsOpen<MainWindow>() && !_fight;
    // A fighter that is being dragged is away from its cell, so the field is compared only while
    // nothing is held.
    if (_isPreparing && !Input::Current().AnyKey()) {
        CheckField();
    }
}

void Referee::NoteAdWatched() {
    if (_adRecord.find("result_window_claim") != std::string::npos) {
        // The fight's own gold has been paid already, so a multiplier of 3 on 81 gold leaves 162
        // due.
        const double bonus = _resultGold.value() * (std::stoi(_game.TextOf("ResultWindow/Multiplier")) - 1);
        _due.leastGold += bonus;
        _due.mostGold += bonus;
        ++_tally.claims;
        return;
    }
    // The reward is two fighters, or as many as fit: with 14 of the 15 cells taken, one.
    const std::int64_t fighters = std::min<std::int64_t>(2, CELLS - std::ssize(_books.army));
    // The comparison gives 0 or 1, which matches the order of TYPES: Bonko, then Bomb.
    _due.fighters[_adRecord.find("reward_bomb_button") != std::string::npos] += fighters;
    _tally.rewardedFighters += static_cast<int>(fighters);
}

void Referee::NotePurchases(const Books& now) {
    for (std::size_t type = 0; type < TYPES.size(); ++type) {
        // The price depends on the running number, so each purchase is priced alone. Going from 2
        // to 4 costs 81 + 256 = 337.
        for (std::int64_t number = _books.bought[type] + 1; number <= now.bought[type]; ++number) {
            _due.leastGold -= CostOfPurchase(number);
            _due.mostGold -= CostOfPurchase(number);
            ++_due.fighters[type];
            ++_tally.purchases;
        }
    }
}

void Referee::FollowFight(const Books& now) {
    if (now.tries != _books.tries) {
        Require(!_fight && now.tries == _books.tries + 1, "The tries went from {} to {}", _books.tries, now.tries);
        _fight = Fight{.startTime = Time::Now(), .enemyHealth = HealthOf(ActorSideTypes::Enemy)};
    }
    if (_fight && !_fight->isDecided) {
        const double enemyHealth = HealthOf(ActorSideTypes::Enemy);
        // The game may settle the result at any point between two checks, so the shares before and
        // after the frame are both kept. If the enemy falls from 150 to 120 of 200 health, the
        // range is 0.25 to 0.4.
        _fight->leastShare = std::exchange(_fight->mostShare, 1 - enemyHealth / _fight->enemyHealth);
        _fight->isDecided = enemyHealth == 0 || HealthOf(ActorSideTypes::Own) == 0;
    }
    if (_game.IsOpen<ResultWindow>() && !_resultGold) {
        NoteResult();
    }
    Require(!_fight || Time::Now() - _fight->startTime < LONGEST_FIGHT_SECONDS, "The fight does not end");
}

void Referee::NoteResult() {
    Require(_fight && _fight->isDecided, "A result is shown without a fight that has been decided");
    // Emptied here, because FollowFight refuses to start a fight while another is recorded.
    const Fight fight = *std::exchange(_fight, std::nullopt);

    // Where the last of both sides fall in one frame, the order of the blows decides.
    const bool isWon = FindObject("ResultWindow/Win") != nullptr;
    Require(HealthOf(isWon ? ActorSideTypes::Enemy : ActorSideTypes::Own) == 0, "The wrong side has won");
    const double gold = GoldOfLevel(_books.level);
    if (isWon) {
        // From level 4 a win pays tenfold: (1024 + 49) * 10 = 10730.
        _due.leastGold = _due.mostGold = _books.level < 4 ? gold : 10 * gold;
    } else {
        // The game works the share out in single precision.
        _due.leastGold = gold * (fight.leastShare - 1e-6);
        _due.mostGold = gold * (fight.mostShare + 1e-6);
    }
    _due.levels = isWon;
    _tally.wins += isWon;
    ++_tally.fights;
}

void Referee::CheckArmy(const Books& now, bool letGo) {
    std::int64_t joined = 0;
    for (std::size_t index = 0; index < TYPES.size(); ++index) {
        const ActorTypes type = TYPES[index];
        joined += _due.fighters[index];
        Require(Worth(now.army, type) == Worth(_books.army, type) + _due.fighters[index],
                "The {}s were worth {} and are worth {}, where {} more were due", EnumName(type),
                Worth(_books.army, type), Worth(now.army, type), _due.fighters[index]);
        for (int level = 2; level <= LevelManager::LIMIT_UNIT_LEVEL; ++level) {
            // Splitting a level 3 into two of level 2 keeps the total at 4, but the worth from
            // level 3 upwards drops from 4 to 0.
            Require(Worth(now.army, type, level) >= Worth(_books.army, type, level), "A fighter has been split");
        }
    }

    const auto left = std::ranges::count_if(
        _books.army, [&](const ActorInfo& fighter) { return std::ranges::count(now.army, fighter) == 0; });
    // Each merge turns two fighters into one, so 5 before, 1 joined and 5 now means one merge.
    const std::int64_t merges = std::ssize(_books.army) + joined - std::ssize(now.army);
    // The main window may have closed or opened within this frame, so it is enough that it was
    // open at either end.
    Require(left == 0 || (letGo && (_isPreparing || _game.IsOpen<MainWindow>())),
            "{} fighters left their cells by themselves", left);
    _tally.merges += static_cast<int>(merges);
    _tally.moves += left > 0 && merges == 0;
}

void Referee::CheckField() const {
    std::vector<ActorInfo> standing;
    for (const Ref<Cell>& cell :
         ArmyViewAbility::FindArmyUnit()->GetAbility<ArmyViewAbility>()->Cells(ActorSideTypes::Own)) {
        if (const Ref<GameUnit> unit = cell->ActorInCell()) {
            const auto fighter = unit->GetAbility<ActorBaseAbility>();
            standing.emplace_back(fighter->ActorType(), cell->Index(), fighter->Level());
            Require(glm::distance(unit->GetTransform().Position(), cell->GetTransform().Position()) < 0.01f,
                    "The fighter of cell {} stands elsewhere", cell->Index());
        }
    }
    // The second count also finds fighters that stand on the field without belonging to a cell.
    Require(standing == _books.army && PlayedGame::FightersOf(ActorSideTypes::Own).size() == standing.size(),
            "The army on the field is not the saved one");
    Require(_game.Resolve<CurrencyManager>().GetCurrentGoldCount() == _books.gold, "The gold is not the saved gold");
}

} // namespace Testing
