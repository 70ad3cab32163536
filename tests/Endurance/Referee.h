#pragma once

#include "Support/Game/PlayedGame.h"

#include <array>

namespace Testing {

/// Keeps its own books of a game by the rules, and holds the files on the disk and the field to them after each frame.
/// So whatever it has passed would also have survived a crash. It throws at the first difference.
class Referee {
public:
    static constexpr float LONGEST_FIGHT_SECONDS = 90;

    /// What has been seen so far, which tells whether a run has exercised the rules at all.
    struct Tally {
        int fights = 0, wins = 0, purchases = 0, moves = 0, merges = 0, claims = 0, rewardedFighters = 0;
    };

    /// The game must have reached its main window.
    Referee(PlayedGame& game, Tally& tally);

    /// Call it as soon as the game has been started again.
    void Rejoin();
    /// `letGo` says whether a press has ended since the last call, without which no fighter can change its cell.
    void Check(bool letGo);

private:
    /// A count for each type of fighter.
    using PerType = std::array<std::int64_t, 2>;

    struct Books {
        int level = 0;
        int tries = 0;
        double gold = 0;
        PerType bought{};
        std::vector<ActorInfo> army;
    };

    /// What has become due since the last check. The bounds differ where the deciding blow was one of several in a
    /// frame.
    struct Due {
        double leastGold = 0;
        double mostGold = 0;
        int levels = 0;
        PerType fighters{};
    };

    struct Fight {
        double startTime = 0;
        double enemyHealth = 0;
        double leastShare = 0;
        double mostShare = 0;
        bool isDecided = false;
    };

    Books ReadBooks();
    void NoteAdWatched();
    void NotePurchases(const Books& now);
    void FollowFight(const Books& now);
    void NoteResult();
    void CheckArmy(const Books& now, bool letGo);
    void CheckField() const;

    PlayedGame& _game;
    std::vector<Engine::Connection> _adListeners;
    Tally& _tally;
    std::string _savedText;
    Books _books;
    Due _due;
    std::optional<Fight> _fight;
    /// The gold of the result that is showing, and whether there is one.
    std::optional<double> _resultGold;
    bool _isPreparing = false;
    bool _isAdWatched = false;
    std::string _adRecord;
};

} // namespace Testing
