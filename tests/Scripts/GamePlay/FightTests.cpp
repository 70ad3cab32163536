/*
 * Plays whole fights through a simulated game and checks their timing, damage, targets, sounds,
 * rewards and analytics events. A test sets up both armies or launches with the default save, then
 * advances time with Step, RunFor or RunUntil and reads health, bullets, windows or saved
 * progress. Saves and assets are written before Launch, and fighters are looked up after it. The
 * closing tests create games of their own to compare entire fights across seeds and frame rates.
 */
#include "Engine/Assets/Resources.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Physics/Body.h"
#include "Engine/Scene/World.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Text.h"
#include "Scripts/Actors/Abilites/ActorBaseAbility.h"
#include "Scripts/Actors/Abilites/ActorFightAbility.h"
#include "Scripts/Actors/Bullets/Bullet.h"
#include "Scripts/Actors/Fighters.h"
#include "Scripts/Actors/Hud/CoinReward.h"
#include "Scripts/GamePlay/Armies/ArmyViewAbility.h"
#include "Scripts/GamePlay/Armies/Cell.h"
#include "Scripts/GamePlay/LevelData/LevelManager.h"
#include "Scripts/UI/Windows/MainWindow.h"
#include "Scripts/UI/Windows/ResultWindow.h"
#include "Support/Game/PlayedGame.h"

#include <gmock/gmock.h>

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::PlayedGame;
using enum ActorTypes;
using enum ActorSideTypes;

class FightTest : public testing::Test {
protected:
    // Each entry reads type, cell, level, so {Bomb, 2, 1} is a level 1 Bomb in cell 2. The save
    // has to be written before Launch, which starts the game from it. The enemies that came with
    // the level are then replaced by the given ones, and an empty list leaves that side without
    // fighters.
    void SetUpArmies(const std::vector<ActorInfo>& own, const std::vector<ActorInfo>& enemy, int level = 1) {
        game.WriteArmy(own);
        game.WriteProgress(level);
        game.Launch();
        Army().SpawnEnemyActorsRelativeToLevel(Level(enemy));
        game.Step();
    }

    static ArmyViewAbility& Army() { return *ArmyViewAbility::FindArmyUnit()->GetAbility<ArmyViewAbility>(); }
    static ActorBaseAbility& First(ActorSideTypes side) { return *PlayedGame::FightersOf(side).at(0); }
    // Returns a Ref so that a test can still ask whether the fighter exists after it has fallen.
    // The cell must be occupied, because its actor is dereferenced at once.
    static Ref<ActorBaseAbility> InCell(ActorSideTypes side, int cell) {
        return Army().Cells(side).at(cell)->ActorInCell()->GetAbility<ActorBaseAbility>();
    }
    // Null while no bullet is in flight, which lets the function itself serve as a condition for
    // RunUntil.
    static Bullet* FlyingBullet() { return World::Current().FindComponent<Bullet>(); }

    PlayedGame game;
};

TEST_F(FightTest, AMeleeFighterWalksIntoReachAndStrikesAtItsClipsEvent) {
    SetUpArmies({{Bonko, 10, 1}}, {{Bomb, 2, 2}});
    ActorBaseAbility& victim = First(Enemy);
    const GameUnit& walker = *First(Own).GetUnit();
    const float reach = First(Own).GetAbility<ActorFightAbility>()->AttackDistance();
    std::vector<double> hitTimes;
    AddListener(victim.OnDamaged, [&](double) { hitTimes.push_back(Time::Now()); });
    First(Own).GetAbility<ActorFightAbility>()->LaunchFight();

    ASSERT_TRUE(game.RunUntil([&] { return Fighters::DistanceBetween(walker, *victim.GetUnit()) <= reach; }));
    const double arrival = Time::Now();
    ASSERT_TRUE(game.RunUntil([&] { return hitTimes.size() == 2; }));

    // A full cycle takes 1 / 1.4 = 0.714 s. The first strike waits just a quarter of that, 0.179
    // s, and the clip's event comes 0.2 s into the swing, so the first hit lands about 0.379 s
    // after arrival. The second follows one whole interval later.
    constexpr double INTERVAL = 1 / 1.4, WIND_UP = 0.2;
    EXPECT_NEAR(hitTimes[0] - arrival, INTERVAL / 4 + WIND_UP, 0.04);
    EXPECT_NEAR(hitTimes[1] - hitTimes[0], INTERVAL, 0.04);
    // A level 2 Bomb has 17 health and a level 1 Bonko deals 3, so two hits leave 11, which is
    // also what the bar shows.
    EXPECT_EQ(victim.Heal(), 17 - 2 * 3);
    // Allows for the step that carries the walker across its reach; a smaller distance would mean
    // that it kept walking into its victim.
    EXPECT_GE(Fighters::DistanceBetween(walker, *victim.GetUnit()), reach - 0.101f);
    const Vec3 towards = victim.GetUnit()->GetTransform().Position() - walker.GetTransform().Position();
    EXPECT_GT(glm::dot(walker.GetTransform().Forward(), Normalized(towards)), 0.999f);
    const auto& bar = victim.GetUnit()->GetTransform().Find("HealthBar/Fill")->RequireComponent<Image>();
    EXPECT_FLOAT_EQ(bar.FillAmount(), 11.0f / 17);
}

TEST_F(FightTest, AKillingHitCountsAndShowsOnlyTheHealthThatWasLeft) {
    // A level 4 Bonko deals 35 and a level 1 Bomb has 8 health, so the damage heard shows whether
    // it was cut to what was left.
    SetUpArmies({{Bonko, 2, 4}}, {{Bomb, 2, 1}, {Bomb, 4, 1}, {Bomb, 0, 1}}, 2);
    const auto nearest = InCell(Enemy, 2);
    std::string heard;
    AddListener(nearest->OnDamaged, [&](double damage) { heard += fmt::format("hit {}, ", damage); });
    // Striking again from inside the death callback must raise neither event a second time, or the
    // text would grow beyond one hit and one death.
    AddListener(nearest->OnDead, [&] {
        heard += "dead";
        nearest->TakeDamage(1);
    });
    game.Tap("MainWindow/Start");
    ASSERT_TRUE(game.RunUntil([&] { return !nearest; }));

    EXPECT_EQ(heard, "hit 8, dead");
    const auto coins = World::Current().FindComponents<CoinReward>();
    ASSERT_EQ(coins.size(), 1);
    // A win on level 2 is worth 81 gold and the three enemies are equal, so this one shows 81 / 3
    // = 27.
    EXPECT_EQ(coins[0]->GetSceneObject().GetComponentInChildren<Text>()->GetText(), "+27");
    EXPECT_FLOAT_EQ(Testing::GetComponent<Image>("GameWindow/EnemyBar").FillAmount(), 2.0f / 3);
}

TEST_F(FightTest, AHitSoundsAsAHitAndTheKillingOneAsAFallAlone) {
    SetUpArmies({{Bonko, 2, 1}}, {{Bomb, 2, 1}});
    const auto waveformOf = [](const std::string& clip) {
        return Resources::Current().Load<AudioClip>("Sounds/" + clip + ".wav").GetWaveform();
    };
    // The lambda is mutable and keeps its own position in the list of voices, so each call reports
    // just the sounds started since the previous call.
    auto heard = [&, before = game.Host().sound.voices.size()]() mutable {
        std::vector<std::string> clips;
        const auto& voices = game.Host().sound.voices;
        for (; before < voices.size(); ++before) {
            const auto& played = voices[before].waveform;
            clips.emplace_back(played == waveformOf("BombHit")    ? "hit"
                               : played == waveformOf("BombDead") ? "fall"
                                                                  : "?");
        }
        return clips;
    };
    const Ref<ActorBaseAbility> bomb = InCell(Enemy, 2);

    // The Bomb has 8 health: 1 damage leaves it standing and sounds as a hit, while 99 fells it,
    // and then the fall replaces the hit sound instead of joining it.
    bomb->TakeDamage(1);
    EXPECT_THAT(heard(), ElementsAre("hit"));
    bomb->TakeDamage(99);
    EXPECT_THAT(heard(), ElementsAre("fall"));
    bomb->TakeDamage(1);
    EXPECT_THAT(heard(), IsEmpty()) << "a fallen fighter is silent";
}

TEST_F(FightTest, ABulletHitsOnArrivalUnlessItsShooterOrItsTargetHasFallen) {
    SetUpArmies({{Bomb, 2, 1}, {Bomb, 3, 1}}, {{Bonko, 2, 1}, {Bonko, 0, 1}});
    const auto shooters = std::array{InCell(Own, 2), InCell(Own, 3)};
    const auto targets = std::array{InCell(Enemy, 2), InCell(Enemy, 0)};
    // Returns nothing because ASSERT_TRUE leaves through a plain return. A failed assertion
    // therefore ends this shot and not the whole test.
    const auto shoot = [&](const Ref<ActorBaseAbility>& shooter, const std::function<void()>& meanwhile) {
        shooter->GetAbility<ActorFightAbility>()->LaunchFight();
        const double health = targets[0]->Heal();
        ASSERT_TRUE(game.RunUntil(FlyingBullet));
        // Five frames after launch the bullet must still be in the air and the target unhurt, so
        // that whatever meanwhile does falls between launch and arrival.
        game.Step(5);
        EXPECT_GT(FlyingBullet()->GetTransform().Position().y, 0.8f);
        EXPECT_EQ(targets[0]->Heal(), health);
        meanwhile();
        ASSERT_TRUE(game.RunUntil([] { return !FlyingBullet(); }, 1));
    };

    // The shooter falls while its bullet flies, and the target keeps its full 20 health.
    shoot(shooters[1], [&] { shooters[1]->TakeDamage(99); });
    EXPECT_EQ(targets[0]->Heal(), 20);
    shoot(shooters[0], [] {});
    EXPECT_EQ(targets[0]->Heal(), 16);
    // The target falls before the bullet arrives. The other enemy must not take the 4 damage in
    // its place.
    shoot(shooters[0], [&] { targets[0]->TakeDamage(99); });
    EXPECT_EQ(targets[1]->Heal(), 20);
}

TEST_F(FightTest, AStrikeReadiedForATargetThatFellMeanwhileIsDroppedAndTheNextTargetGetsAQuickOne) {
    SetUpArmies({{Bomb, 2, 1}}, {{Bonko, 2, 1}, {Bonko, 0, 1}});
    const auto first = InCell(Enemy, 2);
    const auto second = InCell(Enemy, 0);
    // Waits until the previous bullet is gone before looking for the next, so that one bullet is
    // not counted twice. It uses EXPECT_TRUE because ASSERT_TRUE cannot be used in a lambda that
    // returns a value.
    const auto launch = [&] {
        EXPECT_TRUE(game.RunUntil([] { return !FlyingBullet(); }));
        EXPECT_TRUE(game.RunUntil(FlyingBullet));
        return Time::Now();
    };
    const double start = Time::Now();
    First(Own).GetAbility<ActorFightAbility>()->LaunchFight();
    // Braced initialisers are evaluated from left to right, so these are the first and the second
    // launch in that order.
    const double launches[] = {launch(), launch()};
    const double interval = launches[1] - launches[0];
    EXPECT_NEAR(launches[0] - start, interval / 4, 0.04);

    // Felled by someone else while the thrower waits to strike it again.
    ASSERT_TRUE(game.RunUntil([] { return !FlyingBullet(); }));
    EXPECT_EQ(first->Heal(), 20 - 2 * 4);
    first->TakeDamage(99);
    // The strike readied for the fallen target uses up its interval and is dropped. The new target
    // then gets the quarter wait of a first strike, which puts the third launch 1.25 intervals
    // after the second.
    EXPECT_NEAR(launch() - launches[1], interval + interval / 4, 0.06);
    ASSERT_TRUE(game.RunUntil([] { return !FlyingBullet(); }));
    EXPECT_EQ(second->Heal(), 20 - 4);
}

TEST_F(FightTest, OfTwoEnemiesEquallyFarTheOneListedFirstIsTheTarget) {
    SetUpArmies({{Bomb, 2, 1}}, {});
    // Mirroring the positions puts the first listed enemy at positive x and then at negative x, so
    // a choice made by side would fail one of the rounds.
    for (const float firstX : {1.8f, -1.8f}) {
        Army().SpawnEnemyActorsRelativeToLevel(Level({{Bonko, 1, 1}, {Bonko, 3, 1}}));
        const auto enemies = game.FightersOf(Enemy);
        enemies[0]->GetUnit()->GetTransform().SetPosition({firstX, 0, 1.25f});
        enemies[1]->GetUnit()->GetTransform().SetPosition({-firstX, 0, 1.25f});
        First(Own).GetAbility<ActorFightAbility>()->LaunchFight();
        ASSERT_TRUE(game.RunUntil(FlyingBullet));
        ASSERT_TRUE(game.RunUntil([] { return !FlyingBullet(); }));
        EXPECT_EQ(enemies[0]->Heal(), 16) << firstX;
        EXPECT_EQ(enemies[1]->Heal(), 20) << firstX;
    }
}

TEST_F(FightTest, AFighterGrowsWithItsLevelAndStandsFrozenUnlessItWalksToATargetThatIsThere) {
    SetUpArmies({{Bonko, 2, 1}, {Bonko, 3, 2}, {Bomb, 4, 3}, {Bomb, 0, 11}}, {{Bomb, 12, 1}});
    // From level 2 on, these scales follow 0.6 + level / 10, so level 11 gives 1.7. Level 1 is the
    // exception with 0.6 where the sum would give 0.7.
    for (const auto& [cell, scale] : {std::pair(2, 0.6f), {3, 0.8f}, {4, 0.9f}, {0, 1.7f}}) {
        const Transform& model = *InCell(Own, cell)->GetUnit()->GetTransform().Find("Abilities/Model");
        EXPECT_FLOAT_EQ(model.LocalScale().x, scale) << cell;
    }
    const auto walker = InCell(Own, 2);
    const Body& body = walker->GetUnit()->RequireComponent<Body>();
    EXPECT_EQ(static_cast<int>(body.GetConstraints()), 126);
    walker->GetAbility<ActorFightAbility>()->LaunchFight();
    game.RunFor(0.5f);
    // 116 is 126 without the bits 2 and 8, so walking lifts part of the constraints and keeps the
    // rest. The height has to stay at 0 meanwhile.
    EXPECT_EQ(static_cast<int>(body.GetConstraints()), 116);
    EXPECT_EQ(walker->GetUnit()->GetTransform().Position().y, 0);
    EXPECT_GT(walker->GetUnit()->GetTransform().Position().z, -1.25f);

    // Its target gone, it stops where it is and keeps facing where it faced.
    Army().DestroyAllActorsOfSide(Enemy);
    // Gives the walker two frames to notice that its target is gone before its stance is recorded.
    game.Step(2);
    const Transform& stance = walker->GetUnit()->GetTransform();
    // The pair holds copies, so later changes to the transform cannot alter the values compared
    // below.
    const auto [position, rotation] = std::pair(stance.Position(), stance.Rotation());
    game.RunFor(0.5f);
    EXPECT_EQ(static_cast<int>(body.GetConstraints()), 126);
    EXPECT_EQ(stance.Position(), position);
    EXPECT_EQ(stance.Rotation(), rotation);
}

TEST_F(FightTest, ABulletTakesItsStraightDistanceOverItsSpeedHoweverHighItsArc) {
    for (const int height : {0, 3}) {
        // Doubled braces are literal ones to fmt; the single {} takes the height.
        game.WriteAsset(fmt::format("Bullets/Slow{}.json", height),
                        fmt::format(R"({{"components": {{"Bullet": {{"speed": 1, "height": {}}}}}}})", height));
    }
    game.Launch();
    const GameUnit& target = *First(Own).GetUnit();
    // A bullet heads for a point 0.5 above its target's position, so all distances here are
    // measured from that point.
    const Vec3 aim = target.GetTransform().Position() + UP * 0.5f;
    for (const int height : {0, 3}) {
        const double start = Time::Now();
        double arrival = 0;
        Bullet& bullet = Instantiate(Resources::Current().Load<Bullet>(fmt::format("Bullets/Slow{}", height)),
                                     {.position = aim + RIGHT * 3.0f});
        bullet.SetTarget(target, [&] { arrival = Time::Now(); });
        game.RunFor(1.5f);
        // Halfway, after 1.5 of 3 units, the bullet is lifted by half its height: 0 or 1.5. The
        // sideways progress and the arrival after 3 s at speed 1 must be the same for both.
        EXPECT_NEAR(bullet.GetTransform().Position().y, aim.y + height / 2.0f, 0.05f) << height;
        EXPECT_NEAR(bullet.GetTransform().Position().x, aim.x + 1.5f, 0.05f) << height;
        ASSERT_TRUE(game.RunUntil([&] { return arrival > 0; }, 2));
        EXPECT_NEAR(arrival - start, 3, 0.04) << height;
    }
}

TEST_F(FightTest, ABulletFollowsATargetThatMovesAndArrivesWhereItIsThen) {
    game.WriteAsset("Bullets/Slow.json", R"({"components": {"Bullet": {"speed": 1, "height": 0}}})");
    game.Launch();
    Transform& target = First(Own).GetUnit()->GetTransform();
    const Vec3 offset = UP * 0.5f;
    const Vec3 start = target.Position() + offset + RIGHT * 3.0f;
    std::optional<Vec3> arrivedAt;
    Bullet& bullet = Instantiate(Resources::Current().Load<Bullet>("Bullets/Slow"), {.position = start});
    // The callback reads the bullet's own transform, so arrival has to be reported while the
    // bullet still exists.
    bullet.SetTarget(*First(Own).GetUnit(), [&] { arrivedAt = bullet.GetTransform().Position(); });
    game.RunFor(1);

    const double moved = Time::Now();
    target.SetPosition(target.Position() + FORWARD * 2.0f);
    // The start is 3 to the side and the target has moved 2 forward, so the whole way is now
    // sqrt(9 + 4) = 3.61. One unit is already flown, which leaves about 2.61 s at speed 1.
    const Vec3 end = target.Position() + offset;
    ASSERT_TRUE(game.RunUntil([&] { return arrivedAt.has_value(); }, 5));
    EXPECT_LT(glm::distance(*arrivedAt, end), 0.01f);
    // The rest of its way is the rest of the straight distance to where the target went.
    EXPECT_NEAR(Time::Now() - moved, glm::distance(start, end) - 1, 0.04);
}

TEST_F(FightTest, ABulletThatStartsAtItsEndArrivesAtOnce) {
    game.Launch();
    const GameUnit& target = *First(Own).GetUnit();
    bool arrived = false;
    Instantiate(Resources::Current().Load<Bullet>("Bullets/Bullet1"),
                {.position = target.GetTransform().Position() + UP * 0.5f})
        .SetTarget(target, [&] { arrived = true; });
    // No frame runs after SetTarget, so the callback must have been called from within it.
    EXPECT_TRUE(arrived);
}

TEST_F(FightTest, TheLastTwoFallingInOneFrameEndTheLevelOnce) {
    SetUpArmies({{Bonko, 2, 1}}, {{Bonko, 2, 1}});
    game.Tap("MainWindow/Start");
    // A second start during a running fight must not send another level_start event.
    game.GamePlay().StartLevel();
    game.RunFor(1.5f);
    ActorBaseAbility& own = First(Own);
    // The enemy falls first, so the level counts as won although the own side is emptied in the
    // same frame. The second fall must neither add a result nor change the gold.
    First(Enemy).TakeDamage(99);
    own.TakeDamage(99);
    game.Continue();

    EXPECT_THAT(game.Events("level_start"),
                ElementsAre(R"({"level_number":1,"level_name":"1_level","level_count":2})"));
    EXPECT_THAT(game.Events("level_finish"), ElementsAre(HasSubstr(R"("result":"win","time":1,"progress":100})")));
    EXPECT_EQ(game.SavedGold(), 50);
}

TEST_F(FightTest, AnEmptySideEndsTheFightAtOnce) {
    SetUpArmies({{Bonko, 2, 1}}, {});
    // Nobody has to be fought, so the limit leaves room for little more than the half second that
    // the result window waits.
    EXPECT_LT(game.Fight(), 0.6f);
    game.Continue();
    Army().DestroyAllActorsOfSide(Own);
    EXPECT_LT(game.Fight(), 0.6f);

    EXPECT_THAT(game.Events("level_finish"), ElementsAre(HasSubstr(R"("win","time":0,"progress":100)"),
                                                         HasSubstr(R"("lose","time":0,"progress":0)")));
}

TEST_F(FightTest, PaysTheLevelsRewardForAWinFromLevelFourAndElseAShareOfItsGold) {
    struct Case {
        int level;
        bool wins;
        double gold;
    };
    game.Launch();
    double total = 0;
    // Gold is what each result adds to the wallet. The loss on level 5 pays a share of 3174, a
    // tenth of the 31740 for winning it. The subtraction is done in float before widening because
    // the saved sum is compared exactly.
    for (const auto& [level, wins, gold] : {Case{2, true, 81},
                                            {3, true, 292},
                                            {4, true, 10730},
                                            {5, true, 31740},
                                            {5, false, 3174 * double(1 - 0.71f)}}) {
        game.GamePlay().UploadLevelScene(level);
        game.Step();
        Army().SpawnEnemyActorsRelativeToLevel(Level(std::vector(5, ActorInfo(Bonko, 12, 1))));
        game.GamePlay().StartLevel();
        const auto enemies = game.FightersOf(Enemy);
        for (const auto& enemy : enemies) {
            // The side has 5 * 20 = 100 health. A win fells all five, while a loss deals 20 + 9 =
            // 29, hence the 29% in the window.
            enemy->TakeDamage(wins || enemy == enemies[0] ? 20 : enemy == enemies[1] ? 9 : 0);
        }
        // Falls after the enemies were struck: by then a win is already decided, and otherwise
        // this fall makes the level a loss.
        First(Own).TakeDamage(99);
        game.RunFor(1);

        // The macro evaluates its arguments once, so the total can be raised in place. The wallet
        // carries over from case to case.
        EXPECT_EQ(game.SavedGold(), total += gold) << level;
        EXPECT_EQ(game.SavedProgress("CurrentLevel"), level + wins);
        EXPECT_EQ(game.SavedProgress("LoseStrick"), !wins);
        EXPECT_EQ(game.TextOf("ResultWindow/Damage"), wins ? "100%" : "29%");
        EXPECT_NE(Testing::FindObject(wins ? "ResultWindow/Win" : "ResultWindow/Lose"), nullptr);
    }
    // The event carries 28 for the same loss that the window shows as 29%, so the two figures need
    // separate expectations.
    EXPECT_THAT(game.Events("level_finish").back(), HasSubstr(R"("progress":28)"));
}

TEST_F(FightTest, TheResultWindowOpensHalfARealSecondAfterTheLastBlowAtAnyTimeScale) {
    game.Launch();
    // Scale 0 stops game time and 4 speeds it up, and the wait must follow neither. The window is
    // still shut after 0.45 s and open after 0.55 s.
    for (const float scale : {0.0f, 4.0f}) {
        game.Tap("MainWindow/Start");
        game.Step();
        game.SetTimeScale(scale);
        for (const auto& enemy : game.FightersOf(Enemy)) {
            enemy->TakeDamage(1e9);
        }
        game.RunFor(0.45f);
        EXPECT_FALSE(game.IsOpen<ResultWindow>()) << scale;
        game.RunFor(0.1f);
        EXPECT_TRUE(game.IsOpen<ResultWindow>()) << scale;
        game.SetTimeScale(1);
        game.Continue();
    }
}

TEST_F(FightTest, AnUploadAbandonsAFightAtAnyMomentBeforeItsResult) {
    game.Launch();
    // Leaves the fight in its starting frame, one frame later and after 60 frames. The value -1
    // selects the gap between the last blow and the result window.
    for (const int frames : {0, 1, 60, -1}) {
        game.Tap("MainWindow/Start");
        game.Step(frames);
        game.App().SetFocused(false);
        // Both branches of the conditional need the same type, hence the empty collection made
        // with decltype.
        for (const auto& enemy : frames < 0 ? game.FightersOf(Enemy) : decltype(game.FightersOf(Enemy))()) {
            enemy->TakeDamage(99);
        }
        game.GamePlay().UploadLevelScene(GamePlayManager::KEEP_LEVEL);
        game.App().SetFocused(true);
        // Two seconds are well past the half second after which a result still pending would open
        // its window.
        game.RunFor(2);

        EXPECT_TRUE(game.IsOpen<MainWindow>()) << frames;
        EXPECT_FALSE(game.IsOpen<ResultWindow>()) << frames;
        EXPECT_EQ(game.SavedProgress("IsNeedToSendFinishEventOnStart"), false);
        EXPECT_EQ(First(Own).Heal(), 20);
    }
    // No round has paid or moved on to the next level, so the fight that follows still earns the
    // 50 gold of level 1.
    EXPECT_EQ(game.SavedGold(), 0);
    game.Fight();
    EXPECT_EQ(game.SavedGold(), 50);
}

TEST_F(FightTest, OnlyAFightThatWasLeftUnfinishedIsReportedAsClosedAndOnlyOnce) {
    // An ordinary result is sent as level_finish too, so the events are narrowed to those that
    // carry game_closed.
    const auto closed = [&] {
        std::vector<std::string> events = game.Events("level_finish");
        std::erase_if(events, [](const std::string& event) { return event.find("game_closed") == std::string::npos; });
        return events;
    };
    game.Launch();
    game.Tap("MainWindow/Start");
    game.App().SetFocused(false);
    game.App().SetFocused(true);
    EXPECT_EQ(game.SavedProgress("IsNeedToSendFinishEventOnStart"), false);
    // Here the focus stays lost until the fight reaches its result, so the next Launch must find
    // nothing to report.
    game.App().SetFocused(false);
    game.WaitFor("ResultWindow/Continue", 30);
    game.Launch();
    EXPECT_THAT(closed(), IsEmpty());

    Army().SpawnEnemyActorsRelativeToLevel(Level({{Bonko, 10, 1}}));
    game.Tap("MainWindow/Start");
    // Takes 5 of the Bonko's 20 health, which gives progress 25, and the 1.2 s that follow are
    // reported as 1.
    First(Enemy).TakeDamage(5);
    game.RunFor(1.2f);
    game.Launch();
    // Launching once more checks that the report is not repeated.
    game.Launch();
    EXPECT_THAT(closed(), ElementsAre(R"({"level_number":2,"level_name":"2_level","level_count":2,)"
                                      R"("result":"game_closed","time":1,"progress":25})"));
}

/// Every hit of a crowded fight, with its frame, and who won.
std::string CrowdedFight(std::uint32_t seed, float framesPerSecond, int ownLevel) {
    PlayedGame game(seed);
    game.SetFrameTime(1 / framesPerSecond);
    game.WriteProgress(20);
    // Level 20 brings six enemies of level 5, so ownLevel 5 makes an even match, while 6 and 4 tip
    // it one way or the other.
    game.WriteArmy({{Bonko, 0, ownLevel},
                    {Bonko, 2, ownLevel},
                    {Bonko, 7, ownLevel},
                    {Bonko, 4, ownLevel},
                    {Bomb, 11, ownLevel},
                    {Bomb, 13, ownLevel}});
    game.Launch();
    std::string story;
    // Counting from here keeps two stories comparable whatever the frame count stood at when each
    // began.
    const std::int64_t start = Time::FrameCount();
    for (const Ref<GameUnit>& unit : Fighters::All()) {
        // The Ref is captured by value because the loop variable does not outlive the loop. fmt
        // prints a float with enough digits to restore it, so even a tiny drift in position
        // changes the story.
        AddListener(unit->GetAbility<ActorBaseAbility>()->OnDamaged, [&story, start, unit](double damage) {
            story +=
                fmt::format("{}: {} at {}, ", Time::FrameCount() - start, damage, unit->GetTransform().Position().x);
        });
    }
    const float seconds = game.Fight();
    // Just the even fight has its length checked.
    EXPECT_TRUE(ownLevel != 5 || (seconds > 5 && seconds < 20)) << "an even fight took " << seconds;
    return story + (Testing::FindObject("ResultWindow/Win") ? "won" : "lost");
}

TEST(Fight, RepeatsExactlyWithItsSeed) {
    EXPECT_EQ(CrowdedFight(7, 60, 5), CrowdedFight(7, 60, 5));
}

TEST(Fight, AClearMatchHasTheSameWinnerAtAnyFrameRate) {
    for (const float rate : {30.0f, 60.0f, 144.0f}) {
        EXPECT_THAT(CrowdedFight(1, rate, 6), testing::EndsWith("won")) << rate;
        EXPECT_THAT(CrowdedFight(1, rate, 4), testing::EndsWith("lost")) << rate;
    }
}

TEST(Fight, TheStartingFighterWinsLevelOneOnTheSlowestMachineToo) {
    // At 0.25 s a frame outlasts both the quarter wait (0.18 s) and the wind-up (0.2 s) of a
    // Bonko's strike, so whole stages of it can pass within one frame, and the win must survive
    // that.
    for (const float frameTime : {1 / 144.0f, 1 / 60.0f, 0.07f, 0.1f, 0.13f, 0.15f, 0.2f, 0.23f, 0.25f}) {
        PlayedGame game;
        game.Launch();
        game.SetFrameTime(frameTime);
        game.Fight();
        EXPECT_TRUE(Testing::FindObject("ResultWindow/Win")) << frameTime;
    }
}

} // namespace
