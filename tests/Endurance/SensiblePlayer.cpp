/*
 * Plays one round by pointer, from growing the army through the fight to leaving the result
 * window. Recruiting and merging repeat until neither changes anything. Decisions rest on the
 * saved army and gold, read afresh for each step, and Require throws as soon as a step has not had
 * its effect.
 */
#include "Endurance/SensiblePlayer.h"

#include "Endurance/Referee.h"
#include "Endurance/Require.h"
#include "Scripts/GamePlay/LevelData/LevelManager.h"

using namespace Engine;

namespace Testing {

float SensiblePlayer::PlayRound() {
    for (bool hasGrown = true; hasGrown;) {
        // The |= operator does not short-circuit, so all three steps run in each pass, and the
        // loop ends after a pass in which none of them did anything.
        hasGrown = Recruit("Bonko");
        hasGrown |= Recruit("Bomb");
        hasGrown |= MergeAPair();
    }
    const float seconds = _game.Fight(Referee::LONGEST_FIGHT_SECONDS);
    LeaveResult();
    return seconds;
}

bool SensiblePlayer::Recruit(std::string_view type) {
    const std::string forGold = fmt::format("MainWindow/Buy{}", type);
    const std::string forAd = fmt::format("MainWindow/Reward{}", type);
    const std::size_t before = _game.SavedArmy().size();
    const double cost = _game.GamePlay().GetCostBuyActor(type == "Bonko" ? ActorTypes::Bonko : ActorTypes::Bomb);

    if (FindObject(forAd)) {
        // The ad that was just watched takes a moment to be replaced.
        _game.RunFor(0.5f);
        _game.Tap(forAd);
        _game.WatchAd();
    } else if (FindObject(forGold) && _game.SavedGold() >= cost) {
        _game.Tap(forGold);
    } else {
        return false;
    }
    Require(_game.SavedArmy().size() > before, "No {} has joined the army", type);
    return true;
}

bool SensiblePlayer::MergeAPair() {
    const std::vector<ActorInfo> army = _game.SavedArmy();
    for (auto first = army.begin(); first != army.end(); ++first) {
        const auto second = std::find_if(first + 1, army.end(), [&](const ActorInfo& other) {
            return other.ActorType() == first->ActorType() && other.Level() == first->Level();
        });
        // An equal pair at the level limit is passed over, and the search goes on with the next
        // fighter.
        if (second == army.end() || first->Level() == LevelManager::LIMIT_UNIT_LEVEL) {
            continue;
        }
        _game.Drag(first->CellIndex(), second->CellIndex());
        Require(_game.SavedArmy().size() == army.size() - 1, "Cell {} was not merged into cell {}", first->CellIndex(),
                second->CellIndex());
        if (FindObject("NewWumbletWindow")) {
            _game.Tap("NewWumbletWindow/Close");
            Require(_game.RunUntil([] { return !FindObject("NewWumbletWindow"); }), "The new fighter's card stays");
        }
        return true;
    }
    return false;
}

void SensiblePlayer::LeaveResult() {
    // The draw comes before the search for the button, so each call takes it from the seeded
    // sequence whether or not there is something to claim.
    if (_random() % 4 == 0 || !FindObject("ResultWindow/Claim")) {
        _game.Continue();
        return;
    }
    // Waits from 0 to 1.49 seconds, so the tap falls at varying moments of the window.
    _game.RunFor(static_cast<float>(_random() % 150) / 100);
    _game.Tap("ResultWindow/Claim");
    _game.WatchAd();
    _game.WaitFor("MainWindow/Start");
    Require(_game.RunUntil([] { return !FindObject("ResultWindow"); }), "The result window stays");
}

} // namespace Testing
