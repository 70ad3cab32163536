/*
 * Pins the numbers behind the game: how amounts are written, fighter stats, prices, the wallet's
 * limits, the random sequence and the armies generated for each level. Pure functions are compared
 * with tables, while the rest is read from a launched game or from a config written for the test.
 * Level generation is checked in stages, from the random samples through strength, level cap and
 * fighter count to the final placement, so a change in an early stage also shows in the later
 * tests.
 */
#include "Engine/Assets/Resources.h"
#include "Scripts/Actors/Abilites/ActorBaseAbility.h"
#include "Scripts/GamePlay/Armies/ArmyViewAbility.h"
#include "Scripts/GamePlay/CurrencyManager.h"
#include "Scripts/GamePlay/LevelData/LevelManager.h"
#include "Scripts/GamePlay/LevelData/LevelManagerConfig.h"
#include "Scripts/Utility/IntToStringExtencion.h"
#include "Services/Configs/IConfigProvider.h"
#include "Support/Game/PlayedGame.h"

#include <gmock/gmock.h>

#include <numeric>

namespace {

using testing::ElementsAre;
using Testing::PlayedGame;
using enum ActorTypes;

constexpr double INFINITE = std::numeric_limits<double>::infinity();

TEST(FormatBigNumber, CutsToFourDigitsAndASuffix) {
    // Values under a thousand round half to even, so 12.5 gives 12 and 13.5 gives 14. Larger ones
    // are cut, not rounded: 9999 stays 9.99k. After b each further factor of a thousand takes the
    // next letter pair, from aa at 1e12 to ag at 1e30, and from 1e33 on an exponent is used.
    // Negative infinity loses its sign, and -0.4 becomes a plain 0.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {12.5, "12"},
        {13.5, "14"},
        {999, "999"},
        {999.5, "1.00k"},
        {1234, "1.23k"},
        {9999, "9.99k"},
        {12345, "12.34k"},
        {123456, "123.4k"},
        {1234567, "1.234m"},
        {12345678, "12.34m"},
        {1e9, "1.000b"},
        {1e12, "1.000aa"},
        {1e23, "100.0ad"},
        {9.999e32, "999.9ag"},
        {1e33, "1E33"},
        {1.5e40, "1.5E40"},
        {1.23456789e133, "1.234E133"},
        {-100, "-100"},
        {-12345, "-12.34k"},
        {-0.4, "0"},
        {INFINITE, "Infinity"},
        {-INFINITE, "Infinity"},
        {std::nan(""), "NaN"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(IntToStringExtencion::FormatBigNumber(value), text) << value;
    }
}

TEST(ActorBaseAbility, HasTheStatsOfItsTypeAndLevel) {
    // Columns are Bonko's attack and health, then Bomb's attack and health; the row index is the
    // level minus one.
    const std::array<double, 4> rows[] = {
        {3, 20, 4, 8},
        {7, 41, 11, 17},
        {15, 92, 27, 38},
        {35, 217, 63, 90},
        {83, 522, 146, 217},
        {198, 1268, 337, 529},
        {475, 3089, 775, 1293},
        {1145, 7535, 1782, 3162},
        {2760, 18389, 4095, 7739},
        {6654, 44892, 9409, 18944},
        {16046, 109601, 21618, 46378},
    };
    PlayedGame game;
    game.WriteArmy({{Bonko, 0, 1}, {Bomb, 1, 1}});
    game.Launch();
    const auto own = game.FightersOf(ActorSideTypes::Own);
    for (int level = 1; level <= 11; ++level) {
        // Init is called again on the same two fighters, so each call must replace the stats of
        // the level before and not add to them.
        own[0]->Init(ActorSideTypes::Own, level);
        own[1]->Init(ActorSideTypes::Own, level);
        // The extra parentheses keep the preprocessor from splitting the arguments at the commas
        // inside the braces.
        EXPECT_EQ((std::array{own[0]->Attack(), own[0]->Heal(), own[1]->Attack(), own[1]->Heal()}), rows[level - 1]);
    }
}

TEST(GamePlayManager, PricesRiseSteeplyFromTheFifthFighterOfAType) {
    PlayedGame game;
    game.WriteProgress(1, 1e4);
    game.Launch();
    // The n-th Bomb costs n to the power 4 up to the fourth (4^4 = 256) and n to the power 4.8
    // from the fifth, where 5^4.8 = 2264.94 replaces 625. The six cost about 8053 together, so the
    // 1947 left cannot pay for a seventh.
    for (const double cost : {1.0, 16.0, 81.0, 256.0, 2264.9371442738557, 5434.081532670267}) {
        EXPECT_EQ(game.GamePlay().GetCostBuyActor(Bomb), cost);
        EXPECT_TRUE(game.GamePlay().TryBuySpawnDefaultBombActor(false));
    }
    EXPECT_FALSE(game.GamePlay().TryBuySpawnDefaultBombActor(false));
    // Passing true gives the fighter for free: the next Bonko still costs 1, and the gold checked
    // below lacks just the price of the Bombs.
    EXPECT_TRUE(game.GamePlay().TryBuySpawnDefaultBonkoActor(true));
    EXPECT_EQ(game.GamePlay().GetCostBuyActor(Bonko), 1);
    game.Step();
    EXPECT_DOUBLE_EQ(game.SavedGold(), 1e4 - 354 - 2264.9371442738557 - 5434.081532670267);
    EXPECT_EQ(game.SavedArmy().size(), 8);
}

TEST(CurrencyManager, NeverGoesBelowZeroOrBeyondTheFinite) {
    PlayedGame game;
    game.WriteProgress(1, 10);
    game.Launch();
    auto& wallet = game.Resolve<CurrencyManager>();
    std::vector<double> heard;
    AddListener(wallet.OnChangedGoldCount, [&](double total) { heard.push_back(total); });
    AddListener(wallet.OnChangedGoldValue, [&](double change) { heard.push_back(change); });

    // Starting from 10, a change is refused if it would leave less than 0 or a total that is not
    // finite. The second 1e308 would make 2e308, which overflows a double.
    const std::pair<double, bool> changes[] = {{-10.5, false},    {-10, true},   {0, true},     {std::nan(""), false},
                                               {INFINITE, false}, {1e308, true}, {1e308, false}};
    for (const auto& [change, accepted] : changes) {
        EXPECT_EQ(wallet.TryAndChangeGold(change), accepted) << change;
    }
    // Each accepted change reports the change first and the new total second, even when it is 0.
    // Refused ones report nothing.
    EXPECT_THAT(heard, ElementsAre(-10, 0, 0, 0, 1e308, 1e308));
    game.Step();
    EXPECT_EQ(game.SavedGold(), 1e308);

    // The stash holds the latest amount, 42 and not 49, and reading it empties it.
    wallet.StashRewardGold(7);
    wallet.StashRewardGold(42);
    EXPECT_EQ(wallet.GetStashRewardGold(), 42);
    EXPECT_EQ(wallet.GetStashRewardGold(), 0);
}

TEST(SubtractiveRandom, GivesItsCheckValues) {
    // These are the first samples of freshly seeded generators. Generated levels rest on this
    // sequence, so a different sample would change the armies players meet.
    EXPECT_EQ(SubtractiveRandom(0).InternalSample(), 1559595546);
    EXPECT_EQ(SubtractiveRandom(42).InternalSample(), 1434747710);
    EXPECT_EQ(SubtractiveRandom(12346).InternalSample(), 1265237770);
}

TEST(LevelManager, DrawsAndLimitsAsTheWorkedLevelsShow) {
    struct Row {
        int level, strength, cap, draw;
    };
    // A draw of 0 marks a row whose draw is not checked.
    for (const auto& [level, strength, cap, draw] : {Row{1, 2, 1, 6},
                                                     {2, 3, 1, 2},
                                                     {3, 4, 2, 7},
                                                     {4, 4, 2, 2},
                                                     {5, 5, 2, 7},
                                                     {10, 13, 3, 3},
                                                     {20, 30, 5, 6},
                                                     {47, 70, 10, 0},
                                                     {48, 70, 11, 0},
                                                     {50, 74, 11, 2},
                                                     {74, 109, 11, 0},
                                                     {75, 110, 11, 3},
                                                     {0, 0, 1, 0},
                                                     {-40, 0, 1, 0}}) {
        EXPECT_EQ(LevelManager::GetEnemyArmy(level), strength) << level;
        EXPECT_EQ(LevelManager::GetMaxUnitLevel(level), cap) << level;
        if (draw > 0) {
            // The upper bound of Next is exclusive, hence the + 1 that lets MAX_UNIT itself be
            // drawn.
            EXPECT_EQ(SubtractiveRandom(level + LevelManager::SEED).Next(1, LevelManager::MAX_UNIT + 1), draw) << level;
        }
    }
    // The first sample after seeding serves the draw above, so the second is pinned here as well.
    SubtractiveRandom level10(10 + LevelManager::SEED);
    level10.InternalSample();
    EXPECT_EQ(level10.InternalSample(), 9332287);
}

std::vector<int> LevelsOf(const Level& level) {
    std::vector<int> levels;
    for (const ActorInfo& fighter : level.ActorInfos()) {
        levels.push_back(fighter.Level());
    }
    return levels;
}

TEST(LevelManager, SpreadsALevelsStrengthOverItsFighters) {
    // The number of fighters is the draw, raised until the strength fits under the cap and lowered
    // to the strength itself. Level 10 has strength 13, cap 3 and draw 3, but needs five fighters:
    // 3, 3, 3, 3, 1. Level 5 draws 7 with strength 5, so it gets five of level 1. The two huge
    // levels check that numbers near the limit of int still give ten fighters of level 11.
    const std::pair<int, std::vector<int>> rows[] = {
        {1, {1, 1}},
        {2, {1, 1, 1}},
        {3, {1, 1, 1, 1}},
        {4, {2, 2}},
        {5, {1, 1, 1, 1, 1}},
        {10, {3, 3, 3, 3, 1}},
        {20, {5, 5, 5, 5, 5, 5}},
        {50, {11, 11, 11, 11, 11, 11, 8}},
        {75, std::vector(10, 11)},
        {std::numeric_limits<int>::max(), std::vector(10, 11)},
        {2147471303, std::vector(10, 11)},
    };
    PlayedGame game;
    game.Launch();
    auto& generator = game.Resolve<LevelManager>();
    for (const auto& [level, levels] : rows) {
        EXPECT_EQ(LevelsOf(generator.GenerateLevel(level)), levels) << level;
    }
    // However the strength is spread, the levels of the fighters must add up to exactly that
    // strength.
    for (int level = 1; level <= 200; ++level) {
        const std::vector<int> levels = LevelsOf(generator.GenerateLevel(level));
        EXPECT_EQ(std::reduce(levels.begin(), levels.end()), LevelManager::GetEnemyArmy(level)) << level;
    }
    EXPECT_THROW(generator.GenerateLevel(0), Engine::OutOfRangeException);
}

/// A config whose list for N fighters holds one code of N Bonkos, but for the one list given.
std::string LevelConfigWith(int count, std::string_view codes) {
    // Every other list gets a valid code, such as KKK for three fighters, so a refusal can come
    // just from the list under test.
    Engine::Json config = Engine::Json::Object();
    config.Set("class", "LevelManagerConfig");
    for (int fighters = 1; fighters <= LevelManager::MAX_UNIT; ++fighters) {
        config.Set(fmt::format("unit{}_codes", fighters),
                   Engine::Json::Parse(fighters == count ? std::string(codes)
                                                         : fmt::format(R"(["{}"])", std::string(fighters, 'K'))));
    }
    return config.ToString();
}

TEST(LevelManagerConfig, IsRefusedAsItLoadsForACodeThatFitsNeitherItsListNorTheGrid) {
    struct Case {
        int count;
        const char* codes;
        const char* message;
    };
    // The index in a message counts from zero: in the case for 4, the first code is valid and [1]
    // names the second. A null list is refused like an empty one, and lower-case letters place
    // nobody.
    const Case cases[] = {
        {3, "[]", "Configs/LevelManagerConfig.json: unit3_codes: there is no code for an army of 3"},
        {10, "null", "Configs/LevelManagerConfig.json: unit10_codes: there is no code for an army of 10"},
        {4, R"(["KK.KK", "K.B. ....."])",
         R"(Configs/LevelManagerConfig.json: unit4_codes[1]: "K.B. ....." places 2 fighters (K or B) where 4 are needed)"},
        {2, R"(["KKB"])", R"(unit2_codes[0]: "KKB" places 3 fighters)"},
        {2, R"(["K.."])", R"(unit2_codes[0]: "K.." places 1 fighter (K or B) where 2 are needed)"},
        {1, R"(["KB"])", R"(unit1_codes[0]: "KB" places 2 fighters (K or B) where 1 is needed)"},
        {2, R"(["kb"])", R"(unit2_codes[0]: "kb" places 0 fighters)"},
        {1, R"(["..... ..... ..... K"])",
         R"(Configs/LevelManagerConfig.json: unit1_codes[0]: "..... ..... ..... K" describes 16 cells, and the enemy has 15)"},
    };
    for (const auto& [count, codes, message] : cases) {
        // A new world for each case keeps the config of the previous one from being found again.
        Testing::TestWorld world;
        world.WriteAsset("Configs/LevelManagerConfig.json", LevelConfigWith(count, codes));
        EXPECT_THAT([] { Engine::Resources::Current().Load<LevelManagerConfig>("Configs/LevelManagerConfig"); },
                    testing::ThrowsMessage<Engine::DataException>(testing::HasSubstr(message)))
            << codes;
    }

    // Spaces aside, any other character is an empty cell, which counts towards the grid but places nobody.
    Testing::TestWorld world;
    world.WriteAsset("Configs/LevelManagerConfig.json", LevelConfigWith(5, R"(["K x B  K--KB", "..... KKKKK ....."])"));
    EXPECT_NO_THROW(Engine::Resources::Current().Load<LevelManagerConfig>("Configs/LevelManagerConfig"));
}

TEST(LevelManager, PlacesFightersByPositionAndShufflesThemBeforeGivingOutLevels) {
    PlayedGame game;
    // Without its spaces the first code is KxBK--KB, which puts Bonkos in cells 0, 3 and 6 and
    // Bombs in 2 and 7. The second code would fill cells 0 to 4 with Bonkos, so the expected cells
    // also show which one was picked.
    game.WriteAsset("Configs/LevelManagerConfig.json", LevelConfigWith(5, R"(["K x B  K--KB", "KKKKK"])"));
    game.WriteProgress(10);
    game.Launch();
    // Level 10 gives out 3, 3, 3, 3, 1 in the shuffled order, so the fighter that comes last, the
    // Bonko in cell 6, gets level 1.
    EXPECT_THAT(game.Resolve<LevelManager>().GenerateLevel(10).ActorInfos(),
                ElementsAre(ActorInfo(Bomb, 7, 3), ActorInfo(Bomb, 2, 3), ActorInfo(Bonko, 0, 3),
                            ActorInfo(Bonko, 3, 3), ActorInfo(Bonko, 6, 1)));
}

TEST(LevelManager, EveryShippedCodeFitsItsArmyAndTheGrid) {
    PlayedGame game;
    game.Launch();
    // The config is checked against a constant, which has to match the cells the enemy side really
    // has.
    EXPECT_EQ(ArmyViewAbility::FindArmyUnit()->GetAbility<ArmyViewAbility>()->Cells(ActorSideTypes::Enemy).size(),
              LevelManagerConfig::ENEMY_CELLS);
    const auto& config = game.Resolve<IConfigProvider>().Get<LevelManagerConfig>();
    for (int count = 1; count <= LevelManager::MAX_UNIT; ++count) {
        // The set takes its two ends from separate calls, which works only if CodesFor returns a
        // reference to one container. Each army size needs at least six different codes.
        EXPECT_GE(std::set(config.CodesFor(count).begin(), config.CodesFor(count).end()).size(), 6);
        // Each code is copied because the spaces are erased from it before its cells are counted.
        for (std::string code : config.CodesFor(count)) {
            std::erase(code, ' ');
            EXPECT_LE(code.size(), LevelManagerConfig::ENEMY_CELLS) << code;
            EXPECT_EQ(std::ranges::count(code, 'K') + std::ranges::count(code, 'B'), count) << code;
        }
    }
}

} // namespace
