/*
 * Plays the whole game through its pointer input and checks what a player or a service would
 * notice: labels, saved progress, sounds, logged events and open windows. PlayedGame holds the
 * running game together with its simulated machine, and calling Launch or Boot on it again stands
 * for a restart on the same saved data. Time passes just when a test runs or steps the game, so
 * the intervals in the tests are exact parts of what they check. Small helpers bring the game to a
 * common starting point, such as a rewarded ad that is ready or a result window with a chosen
 * payload.
 */
#include "Engine/Console/DebugConsole.h"
#include "Engine/Core/Build.h"
#include "Engine/Core/Preferences.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/World.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/Widgets/AlphaGroup.h"
#include "Engine/Widgets/Text.h"
#include "Scripts/Audio/MusicController.h"
#include "Scripts/Cheats/CheatController.h"
#include "Scripts/GamePlay/CurrencyManager.h"
#include "Scripts/UI/InfoDialog/SystemMessagePopup.h"
#include "Scripts/UI/Windows/NewWumbletWindow.h"
#include "Scripts/UI/Windows/ResultWindow.h"
#include "Scripts/Utility/IntToStringExtencion.h"
#include "Sdk/Ads/IAdMediationSdk.h"
#include "Sdk/Consent/LocalConsent.h"
#include "Services/Ads/IAdManager.h"
#include "Services/Initilization/IInitializable.h"
#include "Support/Game/PlayedGame.h"
#include "UI/UIFramework/Components/CustomButton.h"

#include <gmock/gmock.h>

namespace {

using namespace Engine;
using testing::Contains;
using testing::ElementsAre;
using Testing::FindObject;
using testing::HasSubstr;
using Testing::PlayedGame;
using enum ActorTypes;

// The events are compared as whole strings, so the order of the fields matters as much as their
// values. The connection is fixed as true, which means that an event sent while offline would not
// match.
std::string AdEvent(std::string_view type, std::string_view placement, std::string_view result) {
    return fmt::format(R"({{"ad_type":"{}","placement":"{}","result":"{}","connection":true}})", type, placement,
                       result);
}

/// Merges equal fighters for as long as there are any, and closes the cards that this brings up.
void MergeAll(PlayedGame& game) {
    const std::vector<ActorInfo> army = game.SavedArmy();
    for (auto first = army.begin(); first != army.end(); ++first) {
        for (auto second = first + 1; second != army.end(); ++second) {
            if (first->ActorType() == second->ActorType() && first->Level() == second->Level()) {
                game.Drag(first->CellIndex(), second->CellIndex());
                ASSERT_EQ(game.SavedArmy().size(), army.size() - 1);
                if (FindObject("NewWumbletWindow")) {
                    game.Tap("NewWumbletWindow/Close");
                    game.RunFor(0.3f);
                }
                // The drag has changed the save, so the list and its iterators are out of date,
                // and the search starts again on a fresh copy. It comes to an end because each
                // merge leaves one fighter fewer, as the assertion above makes sure.
                return MergeAll(game);
            }
        }
    }
}

TEST(WholeGame, IsPlayedByPointerFromAFirstLaunchToARestartSeveralLevelsOn) {
    PlayedGame game;
    game.SetFrameTime(1.0f / 30);
    game.Launch();
    EXPECT_EQ(game.TextOf("MainWindow/Level"), "LEVEL 1");
    EXPECT_EQ(FindObject("MainWindow/BuyButtons"), nullptr);

    // Level 1 is won by the starting fighter, and its gold is multiplied for an ad.
    game.Fight();
    EXPECT_EQ(game.SavedGold(), 50);
    game.Tap("ResultWindow/Claim");
    // The label reads like "4x", and stoi stops at the first character that is no digit. With that
    // label, the 50 gold of the win would become 200.
    const double claimed = 50.0 * std::stoi(game.TextOf("ResultWindow/Multiplier"));
    game.WatchAd();
    game.WaitFor("MainWindow/Start");
    // Back in the main window the counter still starts from 0, although the reward has been
    // earned. It reaches the full amount while the next two seconds run.
    EXPECT_EQ(game.TextOf("MainWindow/GoldCount"), "0");
    game.RunFor(2);
    EXPECT_EQ(game.TextOf("MainWindow/GoldCount"), IntToStringExtencion::FormatBigNumber(claimed));

    // Level 2 is too much for it alone, and a skipped ad multiplies nothing.
    game.Fight();
    const double afterLoss = game.SavedGold();
    EXPECT_EQ(game.SavedProgress("LoseStrick"), 1);
    game.Tap("ResultWindow/Claim");
    game.Tap("RewardedAd/Skip");
    EXPECT_EQ(FindObject("ResultWindow/ClaimPanel"), nullptr);
    game.Continue();
    EXPECT_EQ(game.SavedGold(), afterLoss);

    // Gold buys fighters until it is short; then an ad brings two, once.
    while (!FindObject("MainWindow/RewardBonko")) {
        game.Tap("MainWindow/BuyBonko");
    }
    const std::int64_t bought = game.SavedProgress("BonkoActorBuyCount");
    game.Tap("MainWindow/RewardBonko");
    game.WatchAd();
    // The one fighter from the start, those bought with gold, and the two from the ad.
    EXPECT_EQ(game.SavedArmy().size(), 1 + bought + 2);
    game.RunFor(1);
    EXPECT_EQ(FindObject("MainWindow/RewardBonko"), nullptr);
    MergeAll(game);

    // The first interstitial comes after level 4, once the reward is long enough ago.
    for (const int level : {2, 3, 4}) {
        // Just the fight at level 4 is preceded by 30 seconds of play. They separate the coming
        // interstitial from the rewarded ad watched before level 2 was won.
        game.RunFor(level == 4 ? 30 : 0);
        game.Fight();
        game.Continue();
        ASSERT_EQ(game.TextOf("MainWindow/Level"), fmt::format("LEVEL {}", level + 1));
    }

    const std::vector<ActorInfo> army = game.SavedArmy();
    const double gold = game.SavedGold();
    // Boot goes through the start again without another new save, so the values noted just above
    // must come back from what the game itself has stored.
    game.Boot();
    game.WaitFor("MainWindow/Start");
    EXPECT_EQ(game.TextOf("MainWindow/Level"), "LEVEL 5");
    EXPECT_EQ(game.TextOf("MainWindow/GoldCount"), IntToStringExtencion::FormatBigNumber(gold));
    EXPECT_EQ(game.FightersOf(ActorSideTypes::Own).size(), army.size());
    // Five fights: level 1 won, level 2 lost and then won, and levels 3 and 4 won. The events
    // below list the same five results in that order.
    EXPECT_EQ(game.SavedProgress("TryCount"), 5);

    EXPECT_THAT(game.Events("level_finish"),
                ElementsAre(HasSubstr("win"), HasSubstr("lose"), HasSubstr("win"), HasSubstr("win"), HasSubstr("win")));
    // The two fighters from the ad are not reported as purchases, so the count equals what the
    // gold has bought.
    EXPECT_EQ(game.Events("unit_purchase").size(), bought);
    EXPECT_EQ(game.Events("unit_purchase").at(0), R"({"unit_type":"bonko","purchase_count":1,"level_number":2})");
    EXPECT_THAT(game.Events("video_ads_watch"), ElementsAre(AdEvent("rewarded", "result_window_claim", "watched"),
                                                            AdEvent("rewarded", "result_window_claim", "cancelled"),
                                                            AdEvent("rewarded", "reward_bonko_button", "watched"),
                                                            AdEvent("interstitial", "result_window_win", "watched")));
    EXPECT_THAT(game.Log().TakeErrors(), testing::IsEmpty());
}

TEST(StartUp, RunsTheServicesStepsInBindingOrder) {
    PlayedGame game;
    game.Boot();
    std::string order;
    for (const auto* step : game.GetContainer().Get<std::vector<Trelvik::Initilization::IInitializableBase*>>()) {
        // Takes the name of the object's actual class, not of the interface. The space after each
        // name is why the expected text ends in a space as well.
        order += TypeOf(*step).Name() + " ";
    }
    // The cheat controller brings its own space along, so in a build without it the names around
    // it still stand one space apart.
    EXPECT_EQ(order,
              fmt::format("ConfigProvider UIManager WindowManager LocalJsonProgressContainer ProgressManager "
                          "AppMetricaAdapter AppLovinAdapter AppsFlyerAdapter AnalyticsManager AdManager "
                          "InternetConnectionManager {}AudioManager MusicController LevelManager SettingsManager ",
                          IS_DEBUG_BUILD ? "CheatController " : ""));
    EXPECT_EQ(DebugConsole::Current().IsInitialized(), IS_DEBUG_BUILD);
}

TEST(StartUp, TheLoadingLabelRunsItsDotsInGameTime) {
    PlayedGame game;
    // An eighth of a second has an exact binary value, so adding it up frame after frame brings no
    // rounding that could shift a change of the dots.
    game.SetFrameTime(0.125f);
    game.Boot();
    const auto dots = [] { return PlayedGame::TextOf("Screen/Label").substr(std::string_view("Loading").size()); };
    // Starts the record on the first frame with one dot. From there each of the four states lasts
    // four frames, or half a second, and the 16 frames make up one full round of two seconds.
    ASSERT_TRUE(game.RunUntil([&] { return dots() == "."; }));
    std::string shown;
    for (int frame = 0; frame < 16; ++frame, game.Step()) {
        shown += dots() + "|";
    }
    EXPECT_EQ(shown, ".|.|.|.|..|..|..|..|...|...|...|...|||||");

    // The round has just come back to one dot. With the game's time stopped, ten more frames must
    // not add a second one.
    game.SetTimeScale(0);
    game.Step(10);
    EXPECT_EQ(dots(), ".");
}

TEST(StartUp, AppliesTheSettingsOfItsConfiguration) {
    struct Case {
        const char* config;
        int frameRate;
        bool runsInBackground, multiTouch;
    };
    const Case cases[] = {
        {nullptr, 60, false, false},
        {R"({"class": "SettingsConfig", "targetFrameRate": 24, "runInBackground": true, "multiTouchEnabled": true})",
         24, true, true}};
    for (const auto& [config, frameRate, runsInBackground, multiTouch] : cases) {
        PlayedGame game;
        if (config) {
            game.WriteAsset("Configs/SettingsConfig.json", config);
        }
        game.Launch();
        EXPECT_EQ(game.App().TargetFrameRate(), frameRate);
        EXPECT_EQ(Input::Current().MultiTouchEnabled(), multiTouch);
        EXPECT_TRUE(game.Host().machine.screenAwake);
        game.App().SetFocused(false);
        // Out of focus, the game goes on asking for frames just when the configuration lets it run
        // in the background.
        EXPECT_EQ(game.App().WantsFrames(), runsInBackground);
        game.App().SetFocused(true);
    }
}

TEST(StartUp, TheMainWindowTakesInputSoonAfterItOpens) {
    PlayedGame game;
    game.SetFrameTime(1.0f / 60);
    game.Launch();
    game.Fight();
    game.Tap("ResultWindow/Continue");
    EXPECT_TRUE(game.RunUntil([] { return PlayedGame::CanTap("MainWindow/Start"); }, 0.25f));
}

TEST(StartUp, TheAdServiceLearnsTheConsentAnswerOfThisRunAnEarlierOneAndTheSettings) {
    PlayedGame game;
    // Reads the answer where the ad service itself reports it, on its status panel. The panel is
    // closed again before the text is checked, so that it does not cover the buttons that are
    // tapped next.
    const auto adConsent = [&] {
        game.Resolve<Sdk::IAdMediationSdk>().ShowMediationDebugger();
        const std::string status = game.TextOf("StatusPanel/Status");
        game.Tap("StatusPanel/Close");
        EXPECT_THAT(status, HasSubstr("User id: set"));
        return status;
    };
    game.Boot();
    game.Tap("TermsWindow/Panel/Accept");
    game.Tap("ConsentDialog/Panel/Refuse");
    game.WaitFor("MainWindow/Start");
    EXPECT_THAT(adConsent(), HasSubstr("consent: refused"));
    EXPECT_NE(Preferences::Current().GetString("ApplicationIdentity"), "");

    // A second start, in which the refusal has to come from what the first one stored. The change
    // through the settings follows in the same run and must reach the service without a restart.
    game.Launch();
    EXPECT_THAT(adConsent(), HasSubstr("consent: refused"));
    game.Tap("MainWindow/Settings");
    game.Tap("SettingsWindow/Privacy");
    game.Tap("ConsentDialog/Panel/Accept");
    EXPECT_THAT(adConsent(), HasSubstr("consent: given"));

    game.Tap("SettingsWindow/Terms");
    game.Tap("TermsWindow/Panel/Accept");
    game.Tap("SettingsWindow/Privacy");
    game.WaitFor("ConsentDialog/Panel/Accept");
}

/// Waits until a rewarded ad is ready, and has the main window look at its offers again.
void AwaitRewardedAd(PlayedGame& game) {
    // ASSERT leaves just this helper when it fails, not the test that called it, so the caller
    // goes on after the failure is recorded.
    ASSERT_TRUE(game.RunUntil([&] { return game.Resolve<Trelvik::Ads::IAdManager>().IsRewardedReady(); }));
    // A change by zero keeps the amount as it is but still makes the window compare its offers
    // with the ads that are ready.
    game.Resolve<CurrencyManager>().TryAndChangeGold(0);
}

/// Starts level 2 with the gold, and gives where the Bonko button is once an ad could take its place.
Vec2 ReadyToBuyBonkos(PlayedGame& game, double gold) {
    game.WriteProgress(2, gold);
    game.Launch();
    AwaitRewardedAd(game);
    game.WaitFor("MainWindow/BuyBonko");
    // Gives a point and not the button's name, because the ad offer appears in the same place.
    // Taps on the point go on hitting whatever is there, as a player's finger would.
    return Testing::CentreOf("MainWindow/BuyBonko");
}

TEST(MainWindow, QuickTapsOnABuyButtonBuyWhatTheGoldPaysForAndOpenNoAd) {
    PlayedGame game;
    const Vec2 button = ReadyToBuyBonkos(game, 200);
    for (int tap = 0; tap < 5; ++tap) {
        // The gold pays for three of the five taps. The other two land where the offer now stands,
        // and they must not open an ad that the player did not mean to ask for.
        game.Hand.Tap(button);
        game.Step(6);
    }
    EXPECT_EQ(game.SavedProgress("BonkoActorBuyCount"), 3);
    EXPECT_EQ(FindObject("RewardedAd"), nullptr);

    // A deliberate tap on the offer, by its name, does open the ad, so the offer was held back and
    // not broken.
    game.Tap("MainWindow/RewardBonko");
    EXPECT_NE(FindObject("RewardedAd"), nullptr);
}

TEST(MainWindow, TapsAtASteadyPaceBuyWhatTheGoldPaysForAndOpenNoAdUntilAPause) {
    for (const float interval : {0.6f, 0.8f}) {
        PlayedGame game;
        const Vec2 button = ReadyToBuyBonkos(game, 17);
        for (int tap = 0; tap < 6; ++tap) {
            game.Hand.Tap(button);
            game.RunFor(interval);
        }
        // Of the six taps two have bought a fighter, and with the one from the start that makes
        // three. The other four fell on the offer without effect, although they came more slowly
        // than in the quick test.
        EXPECT_EQ(game.SavedArmy().size(), 3) << interval << " s apart";
        EXPECT_NE(FindObject("MainWindow/RewardBonko"), nullptr) << interval << " s apart";
        EXPECT_EQ(FindObject("RewardedAd"), nullptr) << interval << " s apart";

        // The loop has already let one interval pass since its last tap. Adding the rest makes the
        // pause 1.1 seconds in both rounds, for example 0.8 and then 0.3.
        game.RunFor(1.1f - interval);
        game.Hand.Tap(button);
        game.Step();
        EXPECT_NE(FindObject("RewardedAd"), nullptr) << "after " << interval << " s and a pause";
    }
}

TEST(MainWindow, TheAdOfferPromisesTheFightersThatTheRewardWouldPlaceNow) {
    PlayedGame game;
    std::vector<ActorInfo> army;
    for (int cell = 0; cell < 14; ++cell) {
        // Fills 14 of the 15 cells: two equal Bonkos of level 1 in cells 0 and 1, and Bombs in the
        // others. A Bomb's level is 2 + cell % 10, so cell 9 gets 11 and cell 10 gets 2. One free
        // cell is left, so either offer can promise just one fighter.
        army.emplace_back(cell < 2 ? Bonko : Bomb, cell, cell < 2 ? 1 : 2 + cell % 10);
    }
    game.WriteArmy(army);
    game.WriteProgress(2);
    game.WriteSave("ArmyInteractionsAbility", R"({"MaxLevelBombActor": 20, "MaxLevelBonkoActor": 20})");
    game.Launch();
    AwaitRewardedAd(game);
    EXPECT_EQ(game.TextOf("MainWindow/RewardBonko/Count/Label"), "+1");
    EXPECT_EQ(game.TextOf("MainWindow/RewardBomb/Count/Label"), "+1");

    // Merging the two Bonkos frees a second cell, and the label has to follow at once.
    game.Drag(0, 1);
    EXPECT_EQ(game.TextOf("MainWindow/RewardBonko/Count/Label"), "+2");
    game.Tap("MainWindow/RewardBonko");
    game.WatchAd();
    EXPECT_EQ(game.SavedArmy().size(), 15);
    // The 13 fighters and the two new ones fill all 15 cells, so there is nothing left to buy and
    // the buttons are gone.
    EXPECT_EQ(FindObject("MainWindow/BuyButtons"), nullptr);
}

TEST(MainWindow, AnAdOfferThatWasSkippedOrFailedGivesWayToTheBuyButtonForTheWindowsLife) {
    for (const bool fails : {false, true}) {
        PlayedGame game;
        game.WriteProgress(2);
        game.Launch();
        AwaitRewardedAd(game);
        if (fails) {
            // Asks for a new ad right before the tap, so the offer is still on the screen when its
            // ad can no longer be shown.
            game.Resolve<Sdk::IAdMediationSdk>().Load(Sdk::AdFormat::Rewarded, "");
        }
        game.Tap("MainWindow/RewardBonko");
        if (!fails) {
            game.Tap("RewardedAd/Skip");
        }
        const SceneObject* message = FindObject("MessagePopup");
        // A missing popup counts as empty text, so one line covers both rounds: a message after
        // the failure, and none after a skip.
        EXPECT_EQ(message ? message->GetComponentInChildren<Text>()->GetText() : "", fails ? "No Ad Available" : "");

        // Another ad is ready by now and the window has looked again, yet the Bonko offer must
        // stay away. The Bomb offer was not touched and remains.
        AwaitRewardedAd(game);
        EXPECT_NE(FindObject("MainWindow/BuyBonko"), nullptr) << fails;
        EXPECT_EQ(FindObject("MainWindow/RewardBonko"), nullptr) << fails;
        EXPECT_NE(FindObject("MainWindow/RewardBomb"), nullptr) << fails;
        EXPECT_EQ(game.SavedArmy().size(), 1) << fails;
    }
}

TEST(MainWindow, AGoldChangeDuringAShakeShowsAtOnceAndStartsNoSecondShake) {
    PlayedGame game;
    game.WriteProgress(2, 5);
    game.Launch();
    game.RunFor(0.5f);
    const Transform& icon = Testing::GetObject("MainWindow/GoldIcon").GetTransform();
    auto& wallet = game.Resolve<CurrencyManager>();
    wallet.TryAndChangeGold(1);
    game.Step();
    // Comes one frame into the shake of the first change. The text must already show 5 + 1 + 1 =
    // 7, while the icon keeps its single tween.
    wallet.TryAndChangeGold(1);
    EXPECT_EQ(game.TextOf("MainWindow/GoldCount"), "7");
    EXPECT_EQ(Tweens::Of(icon).size(), 1);

    game.RunFor(0.2f);
    EXPECT_TRUE(Tweens::Of(icon).empty());
    // Compared exactly: a shake that began from an already shaken scale could leave the icon
    // slightly too large or small.
    EXPECT_EQ(icon.LocalScale(), Vec3(1));
}

TEST(MainWindow, LetsCoinsFlyIntoTheCounterOnlyForAStashedReward) {
    PlayedGame game;
    game.WriteProgress(1, 30);
    game.Launch();
    const auto flying = [] { return Testing::GetObject("MainWindow/Coins").GetTransform().Children().size(); };
    EXPECT_EQ(flying(), 0);
    EXPECT_EQ(game.TextOf("MainWindow/GoldCount"), "30");

    game.Fight();
    game.Continue();
    EXPECT_GT(flying(), 0);
}

TEST(ResultWindow, TheBoundariesOfTheRouletteBelongToTheHigherMultiplier) {
    // The distance from the middle decides: up to 17 gives 5, up to 75 gives 4, and anything
    // beyond gives 2. So 75 itself still counts as 4, and 75.01 is already 2.
    for (const auto& [x, multiplier] : {std::pair(-80.0f, 2), {75.01f, 2}, {75, 4}, {50, 4}, {-17, 5}, {10, 5}}) {
        EXPECT_EQ(static_cast<int>(ResultWindow::MultiplierAt(x)), multiplier) << x;
    }
}

void ShowResult(PlayedGame& game, ResultWindow::Payload result) {
    game.RunFor(1);
    // Opens the window without a fight, so that the payload alone decides what it shows and the
    // written progress stays as it was.
    game.Resolve<IWindowManager>().Open<ResultWindow>(result);
}

TEST(ResultWindow, TheBonusIsOnTheDiskAsSoonAsTheAdCloses) {
    PlayedGame game;
    game.WriteProgress(4);
    game.Launch();
    ShowResult(game, {.IsWinner = true, .TotalDamagePrecent = 1, .EarnedGold = 700, .LevelRewardGold = 10730});
    // This time decides where the arrow stands at the tap. A change to its speed or to the waits
    // before would land on another multiplier, which the check of the label reports before the
    // gold looks wrong.
    game.RunFor(1.9f);
    game.Tap("ResultWindow/Claim");
    EXPECT_EQ(game.TextOf("ResultWindow/Multiplier"), "4x");
    game.RunFor(2);
    EXPECT_EQ(FindObject("ResultWindow/Continue"), nullptr);

    game.WatchAd();
    EXPECT_TRUE(game.IsOpen<ResultWindow>());
    // The level's reward is the amount that is multiplied, not the battle's gold: 10,730 times 4
    // is 42,920. It has to be saved while the window is still open, so that closing the game now
    // would lose nothing.
    EXPECT_EQ(game.SavedGold(), 42920);
    EXPECT_EQ(game.Resolve<CurrencyManager>().GetStashRewardGold(), 42920);
}

TEST(ResultWindow, AsksForAnInterstitialFromLevelFourAfterAWinOrAThirdLoss) {
    struct Case {
        int level, losses;
        std::vector<std::string> requests;
    };
    // The service turns these requests down, which is enough here, since the test asks whether the
    // window makes a request and not whether an ad is shown.
    const auto request = [](const char* placement) { return AdEvent("interstitial", placement, "not_available_cd"); };
    const Case cases[] = {{3, 0, {}},
                          {3, 3, {}},
                          {4, 0, {request("result_window_win")}},
                          {10, 2, {}},
                          {10, 3, {request("result_window_lose")}}};
    for (const auto& [level, losses, requests] : cases) {
        PlayedGame game;
        game.SetFrameTime(0.1f);
        // The losing streak is written to the save because ShowResult plays no battle that could
        // raise it. Two losses at level 10 ask for nothing and three do, while at level 3 even
        // three do not.
        game.WriteSave("GamePlayManager", fmt::format(R"({{"CurrentLevel": {}, "LoseStrick": {}}})", level, losses));
        game.Launch();
        ShowResult(game, {.IsWinner = losses == 0});
        game.Continue();
        EXPECT_EQ(game.Events("video_ads_available"), requests) << level << ", " << losses;
    }
}

TEST(ResultWindow, WithoutAnAdThereIsNoRouletteAndAFailedOneSaysWhy) {
    PlayedGame game;
    game.Launch();
    ShowResult(game, {.EarnedGold = 10});
    game.WaitFor("ResultWindow/Claim");
    game.Resolve<Sdk::IAdMediationSdk>().Load(Sdk::AdFormat::Rewarded, "");
    // With the ad gone and the network off, the message has to name the connection as the reason.
    // The general message about a missing ad would be the wrong one here.
    game.Host().machine.networkReachable = false;
    game.Tap("ResultWindow/Claim");
    EXPECT_EQ(Testing::GetObject("MessagePopup").GetComponentInChildren<Text>()->GetText(), "No Internet Connection");
    EXPECT_NE(FindObject("ResultWindow/Continue"), nullptr);
    EXPECT_EQ(game.SavedGold(), 10);

    // Opened anew while no ad can be had, the window must leave out the roulette from the
    // beginning, and its Continue button must still lead out.
    game.Resolve<IWindowManager>().Open<ResultWindow>(ResultWindow::Payload());
    game.Step();
    EXPECT_FALSE(FindObject("ResultWindow/Claim") || FindObject("ResultWindow/ClaimPanel"));
    game.Continue();
}

TEST(ResultWindow, ShowsThePaidGoldAsTheTotalAndTheBattlesGoldAsANoteWhereTheLevelsRewardReplacesIt) {
    struct Case {
        ResultWindow::Payload payload;
        const char *paidRow, *hiddenRow, *amount, *shown, *note;
    };
    const Case cases[] = {
        {{.IsWinner = true, .TotalDamagePrecent = 1, .EarnedGold = 1073, .LevelRewardGold = 10730},
         "Completed",
         "Earned",
         "LevelReward",
         "10.73k",
         "1.07k"},
        {{.TotalDamagePrecent = 0.29f, .EarnedGold = 920}, "Earned", "Completed", "EarnedGold", "+920", nullptr},
    };
    for (const auto& [payload, paidRow, hiddenRow, amount, shown, note] : cases) {
        PlayedGame game;
        game.WriteProgress(4);
        game.Launch();
        ShowResult(game, payload);
        game.Step();
        const auto inWindow = [](std::string_view path) { return fmt::format("ResultWindow/{}", path); };
        EXPECT_NE(FindObject(inWindow(paidRow)), nullptr) << paidRow;
        EXPECT_EQ(FindObject(inWindow(hiddenRow)), nullptr) << hiddenRow;
        EXPECT_EQ(game.TextOf(inWindow(amount)), shown);
        // The two amounts are not added up: the larger one is paid. In the first case that is
        // 10,730 and not 11,803, and in the second the 920 of the battle.
        EXPECT_EQ(game.SavedGold(), std::max(payload.LevelRewardGold, payload.EarnedGold));
        if (note) {
            EXPECT_EQ(game.TextOf("ResultWindow/Completed/Note/BattleGold"), note);
        }
    }
}

TEST(ResultWindow, ItsAdButtonsTakeNoTapInTheHalfSecondAfterTheyAppear) {
    struct Case {
        const char* button;
        const char* adType;
    };
    for (const auto& [button, adType] :
         {Case{"ResultWindow/Claim", "rewarded"}, {"ResultWindow/Continue", "interstitial"}}) {
        PlayedGame game;
        game.WriteProgress(4);
        game.Launch();
        AwaitRewardedAd(game);
        ShowResult(game, {.IsWinner = true, .EarnedGold = 10});
        // It is not enough that the button exists: the half second counts from the moment when the
        // groups around it take input.
        const auto shown = [&] {
            const SceneObject* object = FindObject(button);
            return object && object->RequireComponent<Widget>().GroupsAreInteractable();
        };
        ASSERT_TRUE(game.RunUntil(shown, 3)) << button;
        // Counts by type, since the log may also hold events for the other kind of ad.
        const auto adsAskedFor = [&] {
            const std::vector<std::string> asked = game.Events("video_ads_available");
            return std::ranges::count_if(asked, [&](const std::string& event) {
                return event.find(fmt::format(R"("ad_type":"{}")", adType)) != std::string::npos;
            });
        };
        // Taps by hand at the given moment. The count covers the whole run, so the early tap must
        // leave it at 0 and the later one raise it to 1.
        const auto tapAfter = [&](float seconds) {
            game.RunFor(seconds);
            game.Hand.Tap(button);
            game.Step();
            return adsAskedFor();
        };
        EXPECT_EQ(tapAfter(0.08f), 0) << button << " at 80 ms";
        EXPECT_EQ(tapAfter(0.5f), 1) << button << " after half a second";
    }
}

TEST(ResultWindow, WithoutTheRouletteTheContinueButtonMovesUpIntoItsPlace) {
    PlayedGame game;
    game.Launch();
    AwaitRewardedAd(game);
    ShowResult(game, {.EarnedGold = 10});
    game.WaitFor("ResultWindow/Continue");
    // Both heights are measured while the roulette is still there, because its button cannot be
    // found once it has gone. Larger values lie higher on the screen.
    const float claimHeight = Testing::CentreOf("ResultWindow/Claim").y;
    const float summaryHeight = Testing::CentreOf("ResultWindow/Summary").y;
    const auto expectContinueBetween = [&](const char* when) {
        const float continueHeight = Testing::CentreOf("ResultWindow/Continue").y;
        EXPECT_GT(continueHeight, claimHeight) << when;
        EXPECT_LT(continueHeight, summaryHeight) << when;
    };
    EXPECT_LT(Testing::CentreOf("ResultWindow/Continue").y, claimHeight);

    game.Tap("ResultWindow/Claim");
    game.Tap("RewardedAd/Skip");
    game.Step();
    expectContinueBetween("after a skipped ad");

    game.Continue();
    // The second way to lose the roulette: no ad from the moment the window opens, instead of one
    // that was skipped.
    game.Resolve<Sdk::IAdMediationSdk>().Load(Sdk::AdFormat::Rewarded, "");
    game.Resolve<IWindowManager>().Open<ResultWindow>(ResultWindow::Payload{.EarnedGold = 10});
    game.WaitFor("ResultWindow/Continue");
    expectContinueBetween("with no ad");
}

TEST(NewWumbletWindow, ClosedBeforeItsCardShowsItPlaysNoSound) {
    for (const bool closedEarly : {false, true}) {
        PlayedGame game;
        game.Launch();
        auto& windows = game.Resolve<IWindowManager>();
        // The launch may have played sounds of its own, so just those added after this point are
        // counted.
        const std::size_t soundsBefore = game.Host().sound.voices.size();
        windows.Open<NewWumbletWindow>(
            NewWumbletWindow::Payload{.NameActor = "Sproutle",
                                      .SoundActor = &Resources::Current().Load<AudioTrack>("Tracks/Win"),
                                      .LevelActor = 2});
        // Half a second is still before the card appears. Left open, the window goes on to play
        // two sounds in the three seconds that follow.
        game.RunFor(0.5f);
        if (closedEarly) {
            Detach(windows.Close<NewWumbletWindow>());
        }
        game.RunFor(3);
        EXPECT_EQ(game.Host().sound.voices.size() - soundsBefore, closedEarly ? 0 : 2) << closedEarly;
        EXPECT_EQ(PlayedGame::CanTap("NewWumbletWindow/Close"), !closedEarly);
    }
}

TEST(SystemMessages, ShowSideBySideAndReuseTheirPopupsFromTheStart) {
    PlayedGame game;
    game.Launch();
    auto& messages = game.Resolve<UI::InfoDialog::ISystemMessageManager>();
    const auto popups = [](Search search) {
        return World::Current().FindComponents<UI::InfoDialog::SystemMessagePopup>(search);
    };
    std::vector<std::pair<float, float>> looks;
    // The second round finds the popups that the first one has hidden. They must look the same one
    // second in, which fails if a reused popup keeps the alpha or height at which it ended.
    for (int round = 0; round < 2; ++round) {
        messages.CreateMessage("one");
        UI::InfoDialog::MessageExtension::NoAdAvailableMessage(messages);
        game.RunFor(1);
        ASSERT_EQ(popups(Search::ActiveOnly).size(), 2);
        const SceneObject& popup = popups(Search::ActiveOnly)[0]->GetSceneObject();
        looks.emplace_back(popup.GetComponentInChildren<AlphaGroup>()->Alpha(),
                           popup.GetComponentInChildren<Text>()->GetTransform().Position().y);
        game.RunFor(1.3f);
        EXPECT_TRUE(popups(Search::ActiveOnly).empty());
    }
    // Two in total after four messages, so the second round has created none.
    EXPECT_EQ(popups(Search::IncludeInactive).size(), 2);
    EXPECT_NEAR(looks[0].first, 0.64f, 0.03f);
    EXPECT_NEAR(looks[1].first, looks[0].first, 0.03f);
    EXPECT_NEAR(looks[1].second, looks[0].second, 5);
}

TEST(Settings, TheAudioSwitchSilencesTheGameAndLasts) {
    PlayedGame game;
    // Each call buys a Bomb and reads the volume of the newest voice, which belongs to that
    // purchase. The three calls also add three fighters to the first one, hence the four at the
    // end.
    const auto volumeOfAPurchase = [&] {
        game.Tap("MainWindow/BuyBomb");
        return game.Host().sound.voices.back().settings.volume;
    };
    game.WriteProgress(1, 1000);
    game.Launch();
    EXPECT_GT(volumeOfAPurchase(), 0);
    game.Tap("MainWindow/Settings");
    game.Tap("SettingsWindow/Audio");
    game.Tap("SettingsWindow/Close");
    game.RunFor(0.3f);
    EXPECT_EQ(volumeOfAPurchase(), 0);

    // The new start has to read the switch from the settings, since nothing touches it again.
    game.Launch();
    EXPECT_EQ(volumeOfAPurchase(), 0);
    EXPECT_EQ(game.SavedArmy().size(), 4);
}

TEST(Settings, ThePrivacyButtonWorksAgainAfterTheConsentDialogFailedToOpen) {
    PlayedGame game;
    game.Launch();
    game.Launch();
    // A mistake in the dialog's file stops the start, so it is the service itself that fails here.
    Engine::Destroy(World::Current().FindComponent<Sdk::LocalConsent>()->GetSceneObject());
    game.Tap("MainWindow/Settings");
    // The second attempt shows that the failure has left nothing locked: the button must start the
    // same request again, and report exactly one exception for it.
    for (int attempt = 0; attempt < 2; ++attempt) {
        game.Tap("SettingsWindow/Privacy");
        game.Step();
        EXPECT_THAT(game.Log().TakeExceptions(), ElementsAre(HasSubstr("has been destroyed"))) << attempt;
        EXPECT_TRUE(Testing::GetComponent<Trelvik::UIFramework::Components::CustomButton>("SettingsWindow/Privacy")
                        .Interactable());
    }
}

TEST(MusicController, NeverPlaysTwiceAndCanAlwaysBeStopped) {
    PlayedGame game;
    game.Launch();
    auto& music = game.Resolve<IMusicController>();
    auto& track = Resources::Current().Load<AudioTrack>("Tracks/Win");
    const auto loopsAfter = [&](float seconds) {
        game.RunFor(seconds);
        return game.Host().sound.PlayingCount();
    };
    EXPECT_EQ(loopsAfter(0.1f), 0);
    Detach(music.SetMusicDelayed(track, 0.2f));
    Detach(music.SetMusicDelayed(track, 0.4f));
    // At 0.3 seconds the first request would already be playing, so silence means that the second
    // has replaced it. At 0.6 seconds the second is due, and one loop plays.
    EXPECT_EQ(loopsAfter(0.3f), 0);
    EXPECT_EQ(loopsAfter(0.3f), 1);

    game.App().AudioConfigurationChanged.Invoke(true);
    EXPECT_EQ(loopsAfter(0.1f), 1);
    Detach(music.SetMusicDelayed(track, 0.2f));
    // Setting the music at once also drops the delayed request, which would otherwise start a
    // second loop within the next half second.
    music.SetMusic(track);
    EXPECT_EQ(loopsAfter(0.5f), 1);
    Detach(music.SetMusicDelayed(track, 0.2f));
    music.StopPlayingMusic();
    // Stopping has to reach the request that is still waiting too, or the music would come back
    // 0.2 seconds later.
    EXPECT_EQ(loopsAfter(0.5f), 0);
}

// Starts a game for the cheats and reaches the console's options by their names. In a build
// without cheats SetUp skips before it launches anything, and the test bodies do not run.
class CheatTest : public testing::Test {
protected:
    void SetUp() override {
        if (!IS_DEBUG_BUILD) {
            GTEST_SKIP() << "Only the development build has cheats";
        }
        game.Launch();
    }

    template <class Control>
    static const Control& Option(std::string_view name) {
        const auto& options = DebugConsole::Current().Options();
        // An unknown name gives the position past the end, where at throws, and a control of
        // another kind makes get throw. A renamed option therefore fails the test instead of
        // reading a wrong one.
        return std::get<Control>(
            options.at(std::ranges::find(options, name, &ConsoleOption::name) - options.begin())->control);
    }
    /// As the console does, in a frame, which then ends and writes what was saved.
    void Press(std::string_view name) {
        Option<ConsoleOption::Button>(name).press();
        game.Step();
    }
    template <class T>
    static void Set(std::string_view name, T value) {
        // The type of the value has to be the option's own, so a double option needs 7.5 and would
        // not be found with an int.
        Option<ConsoleOption::Value<T>>(name).set(value);
    }

    PlayedGame game;
};

TEST_F(CheatTest, SpawnJumpAndPayWithinTheRules) {
    Option<ConsoleOption::Dropdown>("Actor Type").selection.set(1);
    // Levels run from 1 to 11, so 0 and 12 are refused with a warning each, and just the last one
    // adds a Bomb to the fighter from the start.
    for (const int level : {0, 12, 11}) {
        Set("Actor Level", level);
        Press("Spawn");
    }
    EXPECT_EQ(game.SavedArmy().size(), 2);
    EXPECT_THAT(game.SavedArmy(), Contains(testing::AllOf(testing::Property(&ActorInfo::Level, 11),
                                                          testing::Property(&ActorInfo::ActorType, Bomb))));

    for (const int level : {std::numeric_limits<int>::max(), 0, -1}) {
        Set("Target Level", level);
        Press("Change Target");
    }
    Press("Next Level");
    EXPECT_EQ(game.SavedProgress("CurrentLevel"), std::numeric_limits<int>::max());
    // Two warnings for the levels to spawn, two for the targets 0 and -1, and one for Next Level,
    // which cannot go beyond the largest int.
    EXPECT_EQ(game.Log().Take(LogType::Warning).size(), 5);

    Set("Change Gold Value", 7.5);
    // The order matters: Decrement meets an empty purse and must stop at 0 instead of -7.5,
    // Increment then gives 7.5, and Clear has something to remove.
    for (const auto& [button, gold] : {std::pair("Decrement", 0.0), {"Increment", 7.5}, {"Clear", 0}}) {
        Press(button);
        EXPECT_EQ(game.SavedGold(), gold);
    }
}

TEST_F(CheatTest, CopiesWhatWasLoggedSinceTheLastCopy) {
    // Takes away what the start has logged, so that the next copy holds just the two lines written
    // below.
    Press("Copy");
    Log::Warning("one");
    Log::Error("two");
    Press("Copy");
    EXPECT_THAT(game.Host().machine.clipboard, testing::StartsWith("[Warning] one\n[Error] two\nStackTrace:\n  at "));
    // Nothing was logged in between, so this copy has to say so, and it must not bring the old
    // lines again.
    Press("Copy");
    EXPECT_EQ(game.Log().Count("There are no new logs to copy."), 1);
}

} // namespace
