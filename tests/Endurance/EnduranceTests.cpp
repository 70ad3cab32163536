// Long plays of the whole game. With no arguments each is a short stretch; tools/endurance.sh runs the long ones.

#include "Endurance/Census.h"
#include "Endurance/Monkey.h"
#include "Endurance/SensiblePlayer.h"
#include "Scripts/GamePlay/LevelData/LevelManager.h"

#include <gmock/gmock.h>

using namespace Testing;

namespace {

/// Each can be set on the command line, as in `--fights=300`.
struct Options {
    int seed = 1;
    int fights = 8;
    int levelStep = 39;
    int frames = 4000;
} options;

constexpr int LAST_LEVEL = 80;
/// A monkey gets a new game this often, so that a fault is reached again soon from its seed.
constexpr int FRAMES_PER_MONKEY = 10'000;

TEST(Endurance, ASensiblePlayerGetsOnAndWhatTheGameHoldsLevelsOff) {
    PlayedGame game(options.seed);
    game.SetFrameTime(1.0f / 30);
    game.Launch();
    SensiblePlayer player(game, options.seed);

    float longest = 0;
    Census halfway;
    for (int fight = 1; fight <= options.fights; ++fight) {
        SCOPED_TRACE(fmt::format("--seed={}, fight {}", options.seed, fight));
        ASSERT_NO_THROW(longest = std::max(longest, player.PlayRound()));
        ASSERT_THAT(game.Log().TakeErrors(), testing::IsEmpty());
        game.ForgetHistory();
        if (fight == options.fights / 2) {
            halfway = Census::Of(game);
        }
    }
    const Census last = Census::Of(game);
    fmt::print("{} fights led to level {}; the longest took {:.1f} s\nHalfway: {}\nAt the end: {}\n", options.fights,
               game.GamePlay().CurrentLevel(), longest, halfway.ToString(), last.ToString());

    EXPECT_GT(game.GamePlay().CurrentLevel(), std::min(options.fights / 2, 20));
    EXPECT_EQ(last.objects, halfway.objects);
    EXPECT_LE(last.soundSources, halfway.soundSources + 10);
    EXPECT_EQ(last.subscriptions, halfway.subscriptions);
    EXPECT_LT(last.heapBytes, halfway.heapBytes + 256 * 1024);
}

/// Returns the seconds that it took.
float FightAt(PlayedGame& game, int level, const std::vector<ActorInfo>& army) {
    game.Quit();
    game.WriteProgress(level);
    game.WriteArmy(army);
    game.Launch();
    return game.Fight(Referee::LONGEST_FIGHT_SECONDS);
}

TEST(Endurance, AFightAgainstTheMirrorImageIsBriskAndOneOfACrowdEndsAtEveryLevel) {
    PlayedGame game(options.seed);
    game.SetFrameTime(1.0f / 30);
    game.Launch();
    for (int level = 1; level <= LAST_LEVEL; level += options.levelStep) {
        SCOPED_TRACE(fmt::format("--seed={}, level {}", options.seed, level));
        const float even = FightAt(game, level, game.Resolve<LevelManager>().GenerateLevel(level).ActorInfos());
        // The aim is 5 to 20 seconds. A duel is a little quicker, and one of the weakest throwers a little slower.
        EXPECT_GE(even, 4);
        EXPECT_LE(even, 25);

        // All of these must walk, and most find their way blocked.
        std::vector<ActorInfo> crowd;
        for (int cell = 0; cell < 15; ++cell) {
            crowd.emplace_back(ActorTypes::Bonko, cell, std::max(1, LevelManager::GetMaxUnitLevel(level) - 1));
        }
        fmt::print("Level {}: even {:.1f} s, crowd {:.1f} s\n", level, even, FightAt(game, level, crowd));
    }
}

TEST(Endurance, AMonkeyBreaksNoRuleAndAlwaysFindsTheMainWindowAgain) {
    Referee::Tally seen;
    const int framesEach = std::min(options.frames / 2 + 1, FRAMES_PER_MONKEY);
    int frames = 0;
    for (int seed = options.seed; frames < options.frames; ++seed) {
        Monkey monkey(seed, seen);
        ASSERT_NO_THROW(monkey.Play(framesEach)) << "--seed=" << seed << ", frame " << monkey.FramesPlayed();
        frames += monkey.FramesPlayed();
    }
    fmt::print("{} frames: {} fights, {} wins, {} purchases, {} moves, {} merges, {} claims, {} fighters for ads\n",
               frames, seen.fights, seen.wins, seen.purchases, seen.moves, seen.merges, seen.claims,
               seen.rewardedFighters);
    EXPECT_GT(seen.fights, 0);
    EXPECT_GT(seen.moves, 0);
}

bool ReadOption(const std::string& argument) {
    const std::pair<std::string, int*> known[]{{"--seed=", &options.seed},
                                               {"--fights=", &options.fights},
                                               {"--level-step=", &options.levelStep},
                                               {"--frames=", &options.frames}};
    for (const auto& [prefix, value] : known) {
        if (argument.starts_with(prefix)) {
            *value = std::atoi(argument.c_str() + prefix.size());
            return *value > 0;
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (!std::all_of(argv + 1, argv + argc, ReadOption)) {
        fmt::print(stderr, "usage: {} [--seed=N] [--fights=N] [--level-step=N] [--frames=N]\n", argv[0]);
        return 2;
    }
    return RUN_ALL_TESTS();
}
