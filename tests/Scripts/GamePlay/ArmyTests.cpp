/*
 * Plays the game through simulated touches and checks that the army on the field and the army on
 * disk stay right through drags, merges, purchases, fights, damaged saves and failing disks. The
 * usual path is to write saves with PlayedGame, call Launch, act with Hand, Drag or Tap, and
 * compare what was saved. ArmyOnTheField gives a second view, read from where the units stand.
 * Saves have to be written before the Launch that is to read them, and a second Launch on the same
 * PlayedGame starts from what the first one left.
 */
#include "Engine/Input/Input.h"
#include "Engine/Rendering/Outline.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Widgets/Sprite.h"
#include "Engine/Widgets/SpriteRenderer.h"
#include "Scripts/Actors/Abilites/ActorBaseAbility.h"
#include "Scripts/GamePlay/Armies/ArmyViewAbility.h"
#include "Scripts/Particle/ParticleManager.h"
#include "Scripts/UI/Windows/NewWumbletWindow.h"
#include "Support/FullDisk.h"
#include "Support/Game/PlayedGame.h"

#include <gmock/gmock.h>

namespace {

using namespace Engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::PlayedGame;
using enum ActorTypes;
using Army = std::vector<ActorInfo>;

// The name tells which state the cell shows. The sprite pointer is used unchecked, so a mark must
// have one even when idle, when it is "Default".
std::string MarkOf(int cell) {
    return Testing::GetComponent<SpriteRenderer>(fmt::format("OwnCells/{}/Mark", cell)).GetSprite()->Name();
}

/// Where the own fighters really stand, which must be in the middle of their cells.
Army ArmyOnTheField() {
    Army army;
    // Going cell by cell sorts the result by cell, the order in which the expected armies are
    // written.
    for (int cell = 0; cell < 15; ++cell) {
        const Vec3 centre = Testing::GetObject(fmt::format("OwnCells/{}", cell)).GetTransform().Position();
        for (const auto& fighter : PlayedGame::FightersOf(ActorSideTypes::Own)) {
            // The comparison is exact. A fighter left in the air or off centre is missing from the
            // result, which makes the comparison with the expected army fail.
            if (fighter->GetUnit()->GetTransform().Position() == centre) {
                army.emplace_back(fighter->ActorType(), cell, fighter->Level());
            }
        }
    }
    return army;
}

TEST(Drag, MovesMergesOrSendsBackAsTheCellShows) {
    const Army start{{Bonko, 0, 3}, {Bonko, 1, 3}, {Bomb, 2, 3}, {Bonko, 3, 2}, {Bomb, 10, 11}, {Bomb, 14, 11}};
    struct Case {
        int from, to;
        const char* mark;
        Army after;
    };
    // The cases share one game and each starts from the army the one before left, so their order
    // matters: 7 to 1 needs the move from 0 to 7. "Block" covers another type (0 on 2), another
    // level (0 on 3) and two fighters of level 11, which cannot rise further. The last case joins
    // two Bonkos of level 3 into one of level 4.
    const Case cases[] = {
        {0, 0, "Selected", start},
        {0, 2, "Block", start},
        {0, 3, "Block", start},
        {10, 14, "Block", start},
        {0, 7, "Selected", {start[1], start[2], start[3], {Bonko, 7, 3}, start[4], start[5]}},
        {7, 1, "Merge", {{Bonko, 1, 4}, start[2], start[3], start[4], start[5]}},
    };
    PlayedGame game;
    game.WriteArmy(start);
    game.Launch();
    for (const auto& [from, to, mark, after] : cases) {
        game.Hand.Press(game.OwnCellOnScreen(from));
        game.Hand.MoveTo(game.OwnCellOnScreen(to), 6);
        game.Step();
        EXPECT_EQ(MarkOf(to), mark) << from << " to " << to;
        game.Hand.Release();

        EXPECT_EQ(game.SavedArmy(), after) << from << " to " << to;
        EXPECT_EQ(ArmyOnTheField(), after) << from << " to " << to;
        for (int cell = 0; cell < 15; ++cell) {
            EXPECT_EQ(MarkOf(cell), "Default");
        }
    }
}

TEST(Drag, StaysOverTheOwnCellsAndEndsWhenTheFocusGoes) {
    PlayedGame game;
    game.Launch();
    const GameUnit& fighter = *game.FightersOf(ActorSideTypes::Own)[0]->GetUnit();
    const Outline& outline = *fighter.GetSceneObject().GetComponentInChildren<Outline>();
    game.Hand.Press(game.OwnCellOnScreen(7));
    // The target lies beyond the right edge of the screen. The fighter stops at x = 4.5 and z =
    // -0.5, over the own cells, and is later saved in cell 4.
    game.Hand.MoveTo(Vec2(Screen::Size()) + Vec2(300, 0), 5);
    game.Step();
    EXPECT_TRUE(outline.IsEnabled());
    EXPECT_FLOAT_EQ(fighter.GetTransform().Position().x, 4.5f);
    EXPECT_FLOAT_EQ(fighter.GetTransform().Position().z, -0.5f);

    // Losing the focus has to end the drag at once, which is why the outline is checked before the
    // next step.
    game.App().SetFocused(false);
    EXPECT_FALSE(outline.IsEnabled());
    game.Step();
    EXPECT_THAT(game.SavedArmy(), ElementsAre(ActorInfo(Bonko, 4, 1)));
}

TEST(Drag, ASecondFingerCannotLoseOrStrandAFighter) {
    PlayedGame game;
    const Army army{{Bonko, 5, 1}, {Bomb, 9, 1}};
    game.WriteArmy(army);
    game.Launch();
    Input::Current().SetMultiTouchEnabled(true);
    Testing::Finger second(game, 1);
    game.Hand.Press(game.OwnCellOnScreen(5));
    game.Hand.MoveTo(game.OwnCellOnScreen(12), 4);
    second.Tap(game.OwnCellOnScreen(9));
    second.Tap("MainWindow/Start");
    game.Hand.Release();

    // Alone, the drag from 5 to the free cell 12 would be a plain move. With the other finger
    // tapping a fighter and the start button in between, the saved army stays as it was.
    EXPECT_EQ(game.SavedArmy(), army);
    for (const auto& fighter : game.FightersOf(ActorSideTypes::Own)) {
        // Height 0 shows that no fighter is left hanging where a drag had lifted it.
        EXPECT_EQ(fighter->GetUnit()->GetTransform().Position().y, 0);
    }
}

TEST(Merge, PresentsALevelOnlyTheFirstTimeItsTypeReachesIt) {
    PlayedGame game;
    // Three pairs: one to bring up the card, one to try behind it and again after a restart, and
    // one of the other type.
    game.WriteArmy({{Bomb, 0, 1}, {Bomb, 1, 1}, {Bomb, 2, 1}, {Bomb, 3, 1}, {Bonko, 10, 1}, {Bonko, 11, 1}});
    game.Launch();
    game.Drag(0, 1);
    EXPECT_EQ(game.TextOf("NewWumbletWindow/Name"), "Cherrypop");

    // The card blocks the field, and cannot be closed for three seconds.
    game.RunFor(1);
    game.Drag(2, 3);
    game.RunFor(1.5f);
    EXPECT_TRUE(game.IsOpen<NewWumbletWindow>());
    // Six fighters less the one merged away; the drag from 2 to 3 hit the card and changed
    // nothing.
    EXPECT_EQ(game.SavedArmy().size(), 5);
    game.Tap("NewWumbletWindow/Close");
    EXPECT_FALSE(game.IsOpen<NewWumbletWindow>());

    game.Launch();
    // This makes a Bomb of level 2 again, but the highest level saved for Bomb is already 2, so no
    // card opens. Bonko has a record of its own, for which level 2 is new.
    game.Drag(2, 3);
    EXPECT_FALSE(game.IsOpen<NewWumbletWindow>());
    game.Drag(10, 11);
    EXPECT_TRUE(game.IsOpen<NewWumbletWindow>());
    EXPECT_THAT(game.SavedArmy(), ElementsAre(ActorInfo(Bomb, 1, 2), ActorInfo(Bomb, 3, 2), ActorInfo(Bonko, 11, 2)));
    EXPECT_EQ(game.Saved("ArmyInteractionsAbility").ToString(), R"({"MaxLevelBombActor":2,"MaxLevelBonkoActor":2})");
}

TEST(Purchase, WithNoFreeCellChangesNothing) {
    PlayedGame game;
    Army army;
    // Fills cells 0 to 13, so that the purchase below takes the last free cell, 14.
    for (int cell = 0; cell < 14; ++cell) {
        army.emplace_back(Bonko, cell, 1);
    }
    game.WriteArmy(army);
    game.WriteProgress(1, 100);
    game.Launch();
    game.Tap("MainWindow/BuyBomb");
    EXPECT_EQ(Testing::FindObject("MainWindow/BuyButtons"), nullptr);

    // The buttons are gone with the field full, so the purchase is asked for directly. Gold stays
    // at 99 and the count at 1, as the first purchase left them.
    EXPECT_FALSE(game.GamePlay().TryBuySpawnDefaultBombActor(false));
    EXPECT_EQ(game.SavedGold(), 99);
    EXPECT_EQ(game.SavedProgress("BombActorBuyCount"), 1);
    EXPECT_EQ(game.SavedArmy().back(), ActorInfo(Bomb, 14, 1));

    // Merging 0 into 1 frees a cell, and that brings the buttons back.
    game.Drag(0, 1);
    EXPECT_NE(Testing::FindObject("MainWindow/BuyButtons"), nullptr);
}

TEST(Purchase, FromTheStartOfAFightToTheNextLevelTheSavedArmyIsLeftAlone) {
    PlayedGame game;
    const Army army{{Bonko, 6, 2}, {Bomb, 12, 2}};
    game.WriteArmy(army);
    game.WriteProgress(1, 100);
    game.Launch();
    // Tries the ways to change the army that need no touch: both purchases, a direct spawn, and a
    // save of the army as it stands, which must not replace the one saved before the fight.
    const auto meddle = [&] {
        const auto view = ArmyViewAbility::FindArmyUnit()->GetAbility<ArmyViewAbility>();
        EXPECT_FALSE(game.GamePlay().TryBuySpawnDefaultBonkoActor(false));
        EXPECT_FALSE(game.GamePlay().TryBuySpawnDefaultBombActor(true));
        EXPECT_FALSE(view->SpawnActorInCell(ActorSideTypes::Own, Bomb, 1, 0));
        view->UpdateActorInfos();
        EXPECT_EQ(game.SavedArmy(), army);
    };
    game.Tap("MainWindow/Start");
    meddle();
    game.Drag(12, 14);
    EXPECT_EQ(game.SavedGold(), 100);
    game.WaitFor("ResultWindow/Continue", 30);
    // The result window is a state of its own after the fight, so the same attempts are made again
    // here.
    meddle();

    game.Continue();
    EXPECT_EQ(ArmyOnTheField(), army);
}

TEST(Particles, PlayWhereTheirConfigPutsThemAndGoWithWhatTheyAreFor) {
    PlayedGame game;
    game.WriteAsset("Effects/Test.json", R"({"class": "ParticleConfig", "particleTemplate": "Particles/Purchase",
        "offsetPosition": [0, 1, 0], "rotation": [0, 90, 0], "scale": [2, 3, 4], "stopAction": "Disable"})");
    game.WriteProgress(1);
    game.Launch();
    Transform& fighter = game.FightersOf(ActorSideTypes::Own)[0]->GetUnit()->GetTransform();
    const auto& config = Resources::Current().Load<ParticleConfig>("Effects/Test");
    const ParticleSystem& effect = game.Resolve<IParticleManager>().SpawnParticle(config, {1, 0, 2}, &fighter);
    const Transform& placed = effect.GetTransform();
    EXPECT_EQ(placed.Parent(), &fighter);
    // The spawn point (1, 0, 2) plus the offset (0, 1, 0) gives (1, 1, 2) in world space, although
    // the effect hangs under the fighter. The tolerance allows for rounding on the way through the
    // parent.
    EXPECT_LT(glm::distance(placed.Position(), Vec3(1, 1, 2)), 1e-5f);
    // A quaternion and its negative are the same rotation, so the dot product may come out near 1
    // or near -1.
    EXPECT_GT(std::abs(glm::dot(placed.Rotation(), EulerRotation({0, 90, 0}))), 0.99999f);
    EXPECT_EQ(placed.LocalScale(), Vec3(2, 3, 4));
    EXPECT_EQ(effect.StopAction(), ParticleStopAction::Disable);
    EXPECT_TRUE(effect.IsPlaying());

    ASSERT_TRUE(game.GamePlay().TryBuySpawnDefaultBombActor(true));
    const auto own = game.FightersOf(ActorSideTypes::Own);
    const auto bomb = std::ranges::find(own, Bomb, &ActorBaseAbility::ActorType);
    ASSERT_NE(bomb, own.end());
    const GameUnit& bought = *(*bomb)->GetUnit();
    // The effect is looked up among the unit's children because it has to move and vanish with the
    // unit it welcomes.
    const auto* welcome = bought.GetSceneObject().GetComponentInChildren<ParticleSystem>();
    ASSERT_NE(welcome, nullptr);
    EXPECT_TRUE(welcome->IsPlaying());
    EXPECT_EQ(welcome->StopAction(), ParticleStopAction::Destroy);
    EXPECT_EQ(welcome->GetTransform().Position(), bought.GetTransform().Position());
}

TEST(Saves, ValuesThatTheGameCannotStartOnAreMendedOnceAndTheFileIsKept) {
    // In the first army an unknown type, levels 0 and 12, and cells -1 and 15 are dropped. The
    // Bonko in cell 0 goes because the Bomb came first, but the last one keeps cell 3, since the
    // rejected level 12 does not occupy it. Where nobody is left, or nobody was there, one Bonko
    // of level 1 starts in cell 7.
    const std::pair<Army, Army> cases[] = {
        {{{Bomb, 0, 11},
          {ActorTypes(2), 1, 1},
          {Bonko, 2, 0},
          {Bonko, 3, 12},
          {Bonko, -1, 1},
          {Bonko, 15, 1},
          {Bonko, 0, 1},
          {Bonko, 3, 1}},
         {{Bomb, 0, 11}, {Bonko, 3, 1}}},
        {{{Bomb, 99, 1}}, {{Bonko, 7, 1}}},
        {{}, {{Bonko, 7, 1}}},
    };
    for (const auto& [found, mended] : cases) {
        PlayedGame game;
        game.WriteArmy(found);
        game.WriteProgress(-3, 5);
        const std::string asFound = game.Data().Read("Saves/ArmyViewAbility.json");
        game.Launch();
        // The second start reads the mended saves. It must add no error to the two expected below,
        // nor overwrite the copies of the damaged files.
        game.Launch();

        EXPECT_EQ(ArmyOnTheField(), mended);
        EXPECT_EQ(game.SavedProgress("CurrentLevel"), 1);
        EXPECT_EQ(game.SavedProgress("TryCount"), 1);
        EXPECT_EQ(game.SavedGold(), 5);
        EXPECT_EQ(game.Data().Read("Saves/ArmyViewAbility.json.damaged"), asFound);
        EXPECT_THAT(game.Data().Read("Saves/GamePlayManager.json.damaged"), HasSubstr("-3"));
        EXPECT_THAT(game.Log().TakeErrors(), ElementsAre(HasSubstr("GamePlayManager"), HasSubstr("ArmyViewAbility")));
    }
}

TEST(Saves, GoldAndPurchasesBelowZeroAreMendedToZeroOnceAndTheFilesAreKept) {
    PlayedGame game;
    // Three bad values in one save are to give one error that names all three.
    game.WriteSave("GamePlayManager",
                   R"({"CurrentLevel": 0, "TryCount": 1, "BonkoActorBuyCount": -3, "BombActorBuyCount": -5})");
    game.WriteSave("CurrencyManager", R"({"GoldCount": -500})");
    const std::string progress = game.Data().Read("Saves/GamePlayManager.json");
    const std::string wallet = game.Data().Read("Saves/CurrencyManager.json");
    game.Launch();

    EXPECT_EQ(game.TextOf("MainWindow/GoldCount"), "0");
    for (const char* cost : {"MainWindow/BuyBonko/Face/Tag/Cost", "MainWindow/BuyBomb/Face/Tag/Cost"}) {
        // With the counts mended to 0, both fighters cost 1 again.
        EXPECT_EQ(game.TextOf(cost), "1") << cost;
    }
    EXPECT_THAT(game.Log().TakeErrors(),
                testing::UnorderedElementsAre(AllOf(HasSubstr("GamePlayManager"), HasSubstr("no level 0"),
                                                    HasSubstr("-3 Bonko"), HasSubstr("-5 Bomb")),
                                              AllOf(HasSubstr("CurrencyManager"), HasSubstr("-500"))));
    EXPECT_EQ(game.Data().Read("Saves/GamePlayManager.json.damaged"), progress);
    EXPECT_EQ(game.Data().Read("Saves/CurrencyManager.json.damaged"), wallet);

    game.Launch();
    EXPECT_THAT(game.Log().TakeErrors(), testing::IsEmpty());
    EXPECT_EQ(game.SavedGold(), 0);
    EXPECT_EQ(game.SavedProgress("BonkoActorBuyCount"), 0);
    EXPECT_EQ(game.SavedProgress("BombActorBuyCount"), 0);
    EXPECT_EQ(game.SavedProgress("CurrentLevel"), 1);
}

TEST(Saves, APurchaseThatCannotBeWrittenIsWrittenWholeWithTheNextChange) {
    PlayedGame game;
    game.WriteProgress(1, 100);
    game.Launch();
    {
        // The disk is full only inside this block, so the purchase takes place in the game while
        // its write fails.
        const Testing::FullDisk full;
        game.Tap("MainWindow/BuyBonko");
        game.Step();
    }
    EXPECT_THAT(game.Log().TakeErrors(), ElementsAre(HasSubstr("CurrencyManager.json")));
    EXPECT_EQ(game.SavedArmy().size(), 1) << "No fighter goes to the disk without its price";
    EXPECT_EQ(game.SavedGold(), 100);

    // Moving a fighter once the disk works again writes the purchase too, as a kill right after it would find.
    const std::vector<ActorInfo> army = game.SavedArmy();
    // Picks a cell other than the fighter's own, because a drag back to the same cell would change
    // nothing and so might save nothing.
    game.Drag(army[0].CellIndex(), army[0].CellIndex() == 0 ? 1 : 0);
    game.Step();
    EXPECT_EQ(game.SavedArmy().size(), 2);
    EXPECT_EQ(game.SavedGold(), 99);
    EXPECT_EQ(game.SavedProgress("BonkoActorBuyCount"), 1);
}

TEST(Saves, APurchaseOrAWinThatAKillBreaksOffIsFoundWholeOrNotAtAllByTheNextStart) {
    // Holds the values that a purchase or a win changes together. They are compared as a whole, so
    // gold taken without a fighter given equals neither the state before nor the one after.
    struct Books {
        double gold;
        std::int64_t level, bought;
        std::size_t fighters;
        bool operator==(const Books&) const = default;
    };
    const auto read = [](const PlayedGame& game) {
        return Books{game.SavedGold(), game.SavedProgress("CurrentLevel"), game.SavedProgress("BonkoActorBuyCount"),
                     game.SavedArmy().size()};
    };
    const auto nothing = [](PlayedGame&) {};
    const auto buy = [](PlayedGame& game) { game.Tap("MainWindow/BuyBonko"); };
    // Stops when the last enemy is down and before the win is paid, so that the fault armed
    // afterwards meets the writes of the win and not those of the fight.
    const auto fightToTheLastBlow = [](PlayedGame& game) {
        game.Tap("MainWindow/Start");
        ASSERT_TRUE(game.RunUntil([] {
            return std::ranges::all_of(PlayedGame::FightersOf(ActorSideTypes::Enemy),
                                       [](const auto& fighter) { return fighter->Heal() <= 0; });
        }));
    };
    const auto payTheWin = [](PlayedGame& game) { game.WaitFor("ResultWindow/Continue"); };
    struct Case {
        const char* action;
        std::function<void(PlayedGame&)> prepare, play;
        Books before, after;
    };
    for (const auto& [action, prepare, play, before, after] :
         {Case{"a purchase", nothing, buy, {100, 2, 0, 1}, {99, 2, 1, 2}},
          Case{"a win", fightToTheLastBlow, payTheWin, {100, 1, 0, 1}, {150, 2, 0, 1}}}) {
        for (const auto kind : {Testing::DiskFault::Kind::Stop, Testing::DiskFault::Kind::PowerCut}) {
            // Lets 0, 1, 2 and so on changing disk calls through before the break, with a new game
            // for each number. The first number that is enough for the whole action ends the loop,
            // and that round has to find the full result.
            for (int allowed = 0;; ++allowed) {
                PlayedGame game;
                game.WriteProgress(static_cast<int>(before.level), before.gold);
                game.Launch();
                game.RunFor(1);
                ASSERT_EQ(read(game), before) << action;
                prepare(game);
                const Testing::DiskFault& fault = game.Host().disk.Break(
                    {.allowed = allowed, .kind = kind, .only = [](const Testing::DiskCall& call) {
                         // Reads are not counted, so raising the allowance by one moves the break
                         // on by exactly one change to the disk.
                         return call.Changes();
                     }});
                play(game);
                game.Step();
                // Noted before the power is cut and the game restarted, so it tells only whether
                // the action itself was broken off.
                const bool brokeOff = fault.happened;
                // The kill or the cut: nothing more reaches the disk.
                game.Host().disk.CutPower();
                game.Quit();
                // Failed writes are expected in these rounds, so their errors are taken out of the
                // log before the next start.
                game.Log().TakeErrors();
                game.Launch();
                const Books found = read(game);
                EXPECT_TRUE(found == before || found == after)
                    << action << " broken off by " << int(kind) << " after " << allowed << " operations: " << found.gold
                    << " gold, level " << found.level << ", " << found.bought << " bought, " << found.fighters
                    << " fighters";
                if (!brokeOff) {
                    EXPECT_EQ(found, after) << action;
                    break;
                }
            }
        }
    }
}
} // namespace
