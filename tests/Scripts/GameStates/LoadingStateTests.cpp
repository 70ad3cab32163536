#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Preferences.h"
#include "Engine/Scene/World.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Widgets/Text.h"
#include "Scripts/Bootstrap/Launch.h"
#include "Scripts/UI/InfoDialog/SystemMessagePopup.h"
#include "Scripts/UI/InfoDialog/UnsavedProgressNotice.h"
#include "Sdk/Ads/IAdMediationSdk.h"
#include "Services/Publisher/Identity/ApplicationIdentity.h"
#include "Services/SaveProgress/IProgressManager.h"
#include "Support/Folders.h"
#include "Support/FullDisk.h"
#include "Support/Game/PlayedGame.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <span>

namespace {

using namespace Engine;
using testing::AllOf;
using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using Testing::FindObject;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::PlayedGame;
using UI::InfoDialog::SystemMessagePopup;
using UI::InfoDialog::UnsavedProgressNotice;

/// Steps until the condition holds, accepting the terms and the consent dialog on the way.
bool RunAccepting(PlayedGame& game, const std::function<bool()>& condition, float seconds = 30) {
    return game.RunUntil(
        [&] {
            for (const char* accept : {"TermsWindow/Panel/Accept", "ConsentDialog/Panel/Accept"}) {
                if (PlayedGame::CanTap(accept)) {
                    game.Hand.Tap(accept);
                }
            }
            return condition();
        },
        seconds);
}

std::vector<std::string> ShownMessages() {
    std::vector<std::string> shown;
    for (const SystemMessagePopup* popup : World::Current().FindComponents<SystemMessagePopup>()) {
        shown.push_back(popup->GetSceneObject().GetComponentInChildren<Text>()->GetText());
    }
    return shown;
}

/// The shipped asset with the member or element at the dotted path, where a number is an index, set to the JSON
/// value, or with the member taken out where there is no value.
std::string ShippedWith(std::string_view file, std::string_view path, std::optional<std::string_view> value) {
    Json document = Json::Parse(Files::Read(Testing::SourceFolder() / "assets" / file));
    Json* place = &document;
    std::string_view rest = path;
    for (auto dot = rest.find('.'); place && dot != std::string_view::npos; dot = rest.find('.')) {
        const std::string step(rest.substr(0, dot));
        rest.remove_prefix(dot + 1);
        place = std::isdigit(static_cast<unsigned char>(step[0])) ? &place->Item(std::stoul(step)) : place->Find(step);
    }
    const std::string last(rest);
    if (place && value && std::isdigit(static_cast<unsigned char>(last[0]))) {
        place->Item(std::stoul(last)) = Json::Parse(*value);
    } else if (place && value) {
        place->Set(last, Json::Parse(*value));
    } else if (!place || !place->Remove(last)) {
        throw KeyNotFoundException("{} has no {}", file, path);
    }
    return document.ToString(Json::Layout::Indented);
}

/// Each file below the folder, with its contents and the moment it was last written.
std::map<std::filesystem::path, std::pair<std::filesystem::file_time_type, std::string>>
FilesBelow(const Testing::TemporaryFolder& folder) {
    std::map<std::filesystem::path, std::pair<std::filesystem::file_time_type, std::string>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
        if (entry.is_regular_file()) {
            files[entry.path()] = {entry.last_write_time(), Files::Read(entry.path())};
        }
    }
    return files;
}

std::unique_ptr<IFileLock> LockData(PlayedGame& game) {
    return game.Host().machine.TryLockFile(game.Data().Path() / Application::DATA_FOLDER_LOCK);
}

/// Counts the popups that come up with a message, looking in every frame for as long as it lives.
class MessageCounter {
public:
    explicit MessageCounter(std::string message)
        : _message(std::move(message)), _looking(WaitUntil([this] { return Look(); })) {}

    int Count() const { return _count; }

private:
    bool Look() {
        std::set<const SystemMessagePopup*> showing;
        for (const SystemMessagePopup* popup : World::Current().FindComponents<SystemMessagePopup>()) {
            if (popup->GetSceneObject().GetComponentInChildren<Text>()->GetText() == _message) {
                showing.insert(popup);
                _count += !_showing.contains(popup);
            }
        }
        _showing = std::move(showing);
        return false;
    }

    std::string _message;
    std::set<const SystemMessagePopup*> _showing;
    int _count = 0;
    Task<> _looking;
};

/// From now on, as for a player who may read the data folder and not write in it, nothing new can be made there, and
/// nothing renamed.
void RefuseWrites(PlayedGame& game) {
    game.Host().disk.Break({.allowed = 0,
                            .kind = Testing::DiskFault::Kind::Refuse,
                            .error = EACCES,
                            .only = [](const Testing::DiskCall& call) {
                                using Kind = Testing::DiskCall::Kind;
                                std::error_code ignored;
                                return call.kind == Kind::MakeFolder || call.kind == Kind::Rename ||
                                       (call.kind == Kind::Create &&
                                        !std::filesystem::exists(std::filesystem::symlink_status(call.path, ignored)));
                            }});
}

std::string AdConsent(PlayedGame& game) {
    game.Resolve<Sdk::IAdMediationSdk>().ShowMediationDebugger();
    const std::string status = PlayedGame::TextOf("StatusPanel/Status");
    game.Tap("StatusPanel/Close");
    return status;
}

TEST(LoadingState, WithoutSavesTheGamePlaysFromMemoryAndSaysSoOnceOnTheMainScreen) {
    struct Case {
        const char* obstacle;
        int savedLevel;
    };
    for (const auto& [obstacle, savedLevel] : {Case{"no file can be written", 3}}) {
        PlayedGame game;
        std::optional<Testing::FullDisk> full;
        const auto obstruct = [&](bool inTheWay) {
            if (inTheWay) {
                full.emplace();
            } else {
                full.reset();
            }
        };
        game.WriteProgress(savedLevel, 1000);
        game.WriteArmy({{ActorTypes::Bonko, 7, 8}, {ActorTypes::Bonko, 8, 8}});
        obstruct(true);

        game.Boot();
        const MessageCounter notices(UnsavedProgressNotice::MESSAGE);
        int failedSaves = 0;
        const Connection failing =
            game.Resolve<Trelvik::SaveProgress::IProgressManager>().SaveFailed.Add([&] { ++failedSaves; });
        ASSERT_TRUE(RunAccepting(game, [] { return !ShownMessages().empty(); })) << obstacle;
        EXPECT_EQ(FindObject("Screen/Label"), nullptr) << obstacle;
        game.WaitFor("MainWindow/Start");
        EXPECT_THAT(ShownMessages(), ElementsAre(UnsavedProgressNotice::MESSAGE)) << obstacle;
        EXPECT_EQ(game.TextOf("MainWindow/Level"), fmt::format("LEVEL {}", savedLevel)) << obstacle;

        game.RunFor(3);
        game.Fight();
        game.Continue();
        EXPECT_EQ(game.GamePlay().CurrentLevel(), savedLevel + 1) << obstacle;
        game.RunFor(3);
        EXPECT_THAT(ShownMessages(), IsEmpty()) << obstacle;
        EXPECT_GE(failedSaves, 3) << obstacle;
        EXPECT_EQ(notices.Count(), 1) << obstacle << ", after " << failedSaves << " failed saves";
        game.Quit();
        EXPECT_THAT(game.Log().TakeErrors(),
                    Each(AnyOf(AllOf(HasSubstr("/Saves"), HasSubstr("save")), HasSubstr("Preferences.json"))))
            << obstacle;

        obstruct(false);
        game.Launch();
        EXPECT_EQ(game.TextOf("MainWindow/Level"), fmt::format("LEVEL {}", savedLevel)) << obstacle;
        EXPECT_THAT(game.Log().TakeErrors(), IsEmpty()) << obstacle;
    }
}

TEST(LoadingState, WithoutPreferencesTheConsentAndTheIdentityGoOnAtOnceFromMemory) {
    // What the consent and identity steps write, in the order in which they write it.
    constexpr const char* KEYS[] = {"consver", "cons", "ConsentSdk.Answer", "conscmp", "IdentityProvider.AppId"};
    struct Case {
        const char* obstacle;
        /// Whether the saves fail too, or the disk takes writes again once the identity is written.
        bool savesFailToo;
        bool isRefused = false;
    };
    for (const auto& [obstacle, savesFailToo, isRefused] :
         {Case{"a full disk", false}, Case{"a full disk", true},
          Case{"a data folder that may not be written", true, true}}) {
        PlayedGame game;
        // A disk that takes no writes while the consent and identity steps write, and while the game saves too.
        std::optional<Testing::FullDisk> full;
        if (!isRefused) {
            full.emplace();
        }

        game.Boot();
        if (isRefused) {
            RefuseWrites(game);
        }
        // The terms and the dialog are accepted as soon as they can be, so that the rest is the game's own waiting.
        const auto identified = [] { return Preferences::Current().HasKey("IdentityProvider.AppId"); };
        const auto onTheMainWindow = [] { return PlayedGame::CanTap("MainWindow/Start"); };
        EXPECT_TRUE(game.RunUntil([] { return PlayedGame::CanTap("TermsWindow/Panel/Accept"); }, 2)) << obstacle;
        ASSERT_TRUE(RunAccepting(game, identified, 2)) << obstacle;
        if (!savesFailToo) {
            full.reset();
        }
        ASSERT_TRUE(RunAccepting(game, onTheMainWindow, 2)) << obstacle;
        EXPECT_THAT(ShownMessages(), ElementsAre(UnsavedProgressNotice::MESSAGE)) << obstacle;
        EXPECT_THAT(AdConsent(game), AllOf(HasSubstr("User id: set"), HasSubstr("User consent: given"))) << obstacle;

        std::vector<std::string> preferenceErrors = game.Log().TakeErrors();
        std::erase_if(preferenceErrors, [](const std::string& error) { return error.find("/Saves") != error.npos; });
        ASSERT_EQ(preferenceErrors.size(), std::size(KEYS)) << testing::PrintToString(preferenceErrors);
        for (std::size_t i = 0; i < std::size(KEYS); ++i) {
            EXPECT_THAT(preferenceErrors[i],
                        AllOf(HasSubstr(fmt::format("Preferences.json is not saved, so {} is", KEYS[i])),
                              HasSubstr(isRefused ? "Permission denied" : "the disk is full")))
                << obstacle;
        }

        game.RunFor(3);
        game.Fight();
        game.Continue();
        game.RunFor(3);
        EXPECT_THAT(ShownMessages(), IsEmpty()) << obstacle;
        game.Quit();
        full.reset();
        if (isRefused) {
            EXPECT_FALSE(game.Data().Contains("Preferences.json"));
        }
    }
}

TEST(LoadingState, PreferencesThatFailedAtTheStartAreWrittenWithTheNextSaveThatWorks) {
    PlayedGame game;
    std::optional<Testing::FullDisk> full(std::in_place);
    game.Boot();
    const auto identified = [] { return Preferences::Current().HasKey("IdentityProvider.AppId"); };
    const auto onTheMainWindow = [] { return PlayedGame::CanTap("MainWindow/Start"); };
    ASSERT_TRUE(RunAccepting(game, identified, 2));
    const std::string id = Preferences::Current().GetString("IdentityProvider.AppId");
    full.reset();
    // Setting up the level saves the army.
    ASSERT_TRUE(RunAccepting(game, onTheMainWindow, 2));

    // As a kill would, the disk keeps nothing more of this run, the preferences written at the end included.
    full.emplace();
    game.Quit();
    full.reset();
    game.Log().TakeErrors();
    game.Boot();
    EXPECT_EQ(Preferences::Current().GetString("IdentityProvider.AppId"), id);
    EXPECT_TRUE(Preferences::Current().HasKey("cons"));
    EXPECT_TRUE(Preferences::Current().HasKey("ConsentSdk.Answer"));
}

TEST(LoadingState, TheNoticeComesOnceForARunOfFailedSavesAndAgainForTheFirstAfterOneThatWorked) {
    PlayedGame game;
    game.WriteProgress(2, 1e9);
    game.Launch();
    const MessageCounter notices(UnsavedProgressNotice::MESSAGE);
    int answers = 0;
    const std::map<std::string, std::function<void()>> actions{
        {"buy", [&] { game.Tap("MainWindow/BuyBonko"); }},
        {"answer",
         [&] {
             Preferences::Current().SetInt("answer", ++answers);
             Preferences::Current().Save();
         }},
        // Preferences that could not be read are refused every write for the rest of the run.
        {"lose the preferences",
         [&] {
             game.Host().disk.Break(Testing::DiskFault::FailingToOpen(Preferences::FILE_NAME));
             Preferences::Current().Open(game.App().GetDataFolder());
             game.Host().disk.Mend();
         }},
    };
    struct Step {
        const char* action;
        bool isDiskFull;
        int notices;
    };
    const Step steps[] = {
        {"buy", true, 1},
        {"buy", true, 1},
        {"answer", true, 1},
        {"buy", false, 1},
        {"buy", true, 2},
        {"buy", false, 2},
        {"lose the preferences", false, 2},
        {"answer", false, 3},
        {"buy", false, 3},
        {"answer", false, 3},
        {"buy", true, 4},
        {"answer", true, 4},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const auto& [action, isDiskFull, expected] = steps[i];
        std::optional<Testing::FullDisk> full;
        if (isDiskFull) {
            full.emplace();
        }
        actions.at(action)();
        game.RunFor(1);
        EXPECT_EQ(notices.Count(), expected) << "after step " << i << ", " << action;
    }
    EXPECT_THAT(game.Log().TakeErrors(), Each(AnyOf(HasSubstr("/Saves"), HasSubstr("Preferences.json"))));
}

TEST(LoadingState, WithoutAnIdentityTheGameGoesOnWithoutAUserId) {
    PlayedGame game;
    game.Boot();
    const Connection failing = Ostrel::Application::Identity::ApplicationIdentity::Completed().Add(
        [](const auto&) { throw InvalidOperationException("a listener that fails"); });
    ASSERT_TRUE(RunAccepting(game, [] { return PlayedGame::CanTap("MainWindow/Start"); }));
    EXPECT_THAT(AdConsent(game), HasSubstr("User id: not set"));
    EXPECT_THAT(game.Log().TakeErrors(), ElementsAre(AllOf(HasSubstr("identity"), HasSubstr("a listener that fails"))));
}

TEST(LoadingState, WhatTheGameCannotStartWithoutIsSaidOnTheLoadingScreenForGood) {
    struct Case {
        const char* file;
        std::string text;
        const char* cause;
    };
    const Case cases[] = {
        {"Configs/GamePlayConfig.json", R"({"class": "GamePlayConfig", "winLevel": 7})", "GamePlayConfig"},
        {"Configs/LevelManagerConfig.json", R"({"class": "LevelManagerConfig"})",
         "Configs/LevelManagerConfig.json: unit1_codes: there is no code"},
        // A mistake in a field after one that took a shared value.
        {"UI/MainWindow.json", ShippedWith("UI/MainWindow.json", "components.MainWindow.startButton", "17"),
         "UI/MainWindow.json: components.MainWindow.startButton: expected a text"},
        {"UI/MainWindow.json",
         ShippedWith("UI/MainWindow.json", "components.MainWindow.startButton", R"("@NoSuchChild")"),
         "UI/MainWindow.json: components.MainWindow.startButton: there is no"},
        // Lists that the game takes items from, and references that it follows.
        {"Configs/ActorsDataConfig.json", ShippedWith("Configs/ActorsDataConfig.json", "bonkoActors", "[]"),
         "Configs/ActorsDataConfig.json: bonkoActors: holds 0 fighters, and there must be one for each level from 1 "
         "to 11"},
        {"Configs/ActorsDataConfig.json",
         ShippedWith("Configs/ActorsDataConfig.json", "bombActors",
                     R"([{"name": "Fizzlet", "icon": "Portraits/Bomb1.png", "sound": "Tracks/Buy",
                          "actorTemplate": "Fighters/Bomb1"}])"),
         "Configs/ActorsDataConfig.json: bombActors: holds 1 fighter, and"},
        {"Configs/ActorsDataConfig.json",
         ShippedWith("Configs/ActorsDataConfig.json", "bombActors.3.actorTemplate", std::nullopt),
         "Configs/ActorsDataConfig.json: bombActors[3].actorTemplate: expected a reference"},
        {"Configs/ActorsDataConfig.json", ShippedWith("Configs/ActorsDataConfig.json", "bonkoActors.10.sound", "null"),
         "Configs/ActorsDataConfig.json: bonkoActors[10].sound: expected a reference"},
        {"Configs/ActorsDataConfig.json", ShippedWith("Configs/ActorsDataConfig.json", "bonkoActors.0.icon", "null"),
         "Configs/ActorsDataConfig.json: bonkoActors[0].icon: expected a reference"},
        {"Configs/UIConfig.json", ShippedWith("Configs/UIConfig.json", "UIRootGroupTemplates", "[]"),
         "Configs/UIConfig.json: UIRootGroupTemplates: expected at least one element"},
        {"Configs/UIConfig.json", ShippedWith("Configs/UIConfig.json", "EventSystemTemplate", std::nullopt),
         "Configs/UIConfig.json: EventSystemTemplate: expected a reference"},
        {"Configs/WindowsConfig.json", ShippedWith("Configs/WindowsConfig.json", "Windows.2", "null"),
         "Configs/WindowsConfig.json: Windows[2]: expected a reference"},
        {"Configs/WindowsConfig.json", ShippedWith("Configs/WindowsConfig.json", "Layer", std::nullopt),
         "Configs/WindowsConfig.json: Layer: expected a reference"},
        {"Configs/SystemMessageConfig.json", ShippedWith("Configs/SystemMessageConfig.json", "AttentionPopup", "null"),
         "Configs/SystemMessageConfig.json: AttentionPopup: expected a reference"},
        {"Configs/GamePlayConfig.json", ShippedWith("Configs/GamePlayConfig.json", "buyParticle", std::nullopt),
         "Configs/GamePlayConfig.json: buyParticle: expected a reference"},
        {"Configs/SceneList.json", ShippedWith("Configs/SceneList.json", "MainScene", std::nullopt),
         "Configs/SceneList.json: MainScene: expected a reference"},
        {"Configs/SceneList.json", ShippedWith("Configs/SceneList.json", "MainScene.ActiveScene", R"("")"),
         "Configs/SceneList.json: MainScene.ActiveScene: expected a text that is not empty"},
        {"Models/Bonko1.json", R"({"class": "Model", "shape": "Ball", "sides": 1000000000})",
         "Models/Bonko1.json: sides: expected a number from 3 to 256"},
        {"Fighters/Bonko1.json", R"({"extends": "Fighters/../../decoy"})",
         R"(Fighters/Bonko1.json: extends: "Fighters/../../decoy" leads out of the asset folder)"},
    };
    for (const auto& [file, text, cause] : cases) {
        PlayedGame game;
        game.WriteAsset(file, text);
        game.Boot();
        ASSERT_TRUE(RunAccepting(game, [] { return FindObject("Screen/Failure") != nullptr; })) << file;
        game.RunFor(10);

        EXPECT_EQ(PlayedGame::TextOf("Screen/Failure"), "The game cannot start.\nPlease reinstall it.");
        EXPECT_EQ(PlayedGame::TextOf("Screen/Failure"), Launch::CANNOT_START_MESSAGE)
            << "The plain window that stands in for this screen says the same";
        EXPECT_EQ(FindObject("Screen/Label"), nullptr);
        EXPECT_EQ(FindObject("MainWindow"), nullptr);
        EXPECT_TRUE(game.App().HasFailed());
        EXPECT_THAT(game.Log().TakeErrors(), ElementsAre(AllOf(HasSubstr("cannot start"), HasSubstr(cause))));
    }
}

TEST(LoadingState, AMistakeInAnyContentStopsTheStartBeforeAnythingIsShownOrSaved) {
    struct Case {
        const char* file;
        std::string text;
        const char* cause;
    };
    constexpr const char* BASE_ABILITY = "children.Abilities.components.ActorBaseAbility";
    // Opening a pipe would wait for somebody to write to it.
    const Testing::TemporaryFolder outside;
    const std::filesystem::path pipe = outside.Path() / "Font.ttf";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const Case cases[] = {
        // What the saved army holds none of.
        {"Fighters/Bomb.json", ShippedWith("Fighters/Bomb.json", fmt::format("{}.actorType", BASE_ABILITY), {}),
         "Fighters/Bomb.json: children.Abilities.components.ActorBaseAbility.actorType: expected one of Bonko, Bomb"},
        {"Fighters/Bomb.json",
         ShippedWith("Fighters/Bomb.json", fmt::format("{}.actorType", BASE_ABILITY), R"("Bonko")"),
         "bombActors[0].actorTemplate: Fighters/Bomb1.json: the fighter is a Bonko, and this list holds the Bombs"},
        {"Fighters/Bonko7.json", ShippedWith("Fighters/Bonko7.json", "children", "null"),
         "bonkoActors[6].actorTemplate: Fighters/Bonko7.json: the fighter has no ActorBaseAbility, ActorViewAbility, "
         "ActorHudAbility, ActorFightAbility, ActorMovementAbility"},
        {"Fighters/Bomb9.json",
         ShippedWith("Fighters/Bomb9.json", "children.Abilities.components.ActorBulletAbility.bulletTemplate", {}),
         "Fighters/Bomb9.json: children.Abilities.components.ActorBulletAbility.bulletTemplate: expected a reference"},
        {"UI/Root.json", ShippedWith("UI/Root.json", "components.UIRoot.GroupsParent", R"("UI/MainWindow")"),
         R"(UI/Root.json: components.UIRoot.GroupsParent: "MainWindow" is outside the root)"},
        {"UI/Root.json", ShippedWith("UI/Root.json", "components.UIRoot.GroupsParent", {}),
         "UI/Root.json: components.UIRoot.GroupsParent: expected a reference"},
        {"Configs/SceneList.json", ShippedWith("Configs/SceneList.json", "MainScene.ActiveScene", R"("Nowhere")"),
         R"(Configs/SceneList.json: MainScene.ActiveScene: "Nowhere" is not a scene of this set)"},
        {"Configs/UIConfig.json",
         ShippedWith("Configs/UIConfig.json", "Guid.Value", R"("ee7a62a7-edf9-4c92-89a0-252f3866a604")"),
         "Config Collection.json: Configs: Configs/SceneList.json and Configs/UIConfig.json have the same identifier"},
        // What the consent flow and the ads show.
        {"UI/Dialog/Button.json", ShippedWith("UI/Dialog/Button.json", "components.RectTransform.anchor", R"("Low")"),
         "UI/Dialog/Button.json: components.RectTransform.anchor: expected one of"},
        {"Consent/TermsWindow.json",
         ShippedWith("Consent/TermsWindow.json", "components.GDPRWindowController.termsButton", {}),
         "Consent/TermsWindow.json: components.GDPRWindowController.termsButton: expected a reference"},
        {"UserConsentSettings.json", ShippedWith("UserConsentSettings.json", "steps", R"([{"class": "GdprStep"}])"),
         "UserConsentSettings.json: steps: the flow needs a GdprStep and a CmpStep among its steps"},
        {"Sdk/ConsentDialog.json", R"({"components": {"NoSuchComponent": {}}})",
         "Sdk/ConsentDialog.json: components.NoSuchComponent: unknown class"},
        {"Sdk/BannerAd.json", ShippedWith("Sdk/BannerAd.json", "components.AdCard.message", R"("@Nowhere")"),
         R"(Sdk/BannerAd.json: components.AdCard.message: there is no)"},
        // A value that a document takes from the one that it extends is named where it is written.
        {"Fighters/Bomb.json",
         ShippedWith("Fighters/Bomb.json", "children.Abilities.components.ActorFightAbility.attackSpeed", R"("fast")"),
         "Fighters/Bomb3.json: children.Abilities.components.ActorFightAbility.attackSpeed: Fighters/Bomb.json: "
         "children.Abilities.components.ActorFightAbility.attackSpeed: expected a number"},
        {"Looks/Bomb.json", ShippedWith("Looks/Bomb.json", "components.MeshRenderer.lean", R"("far")"),
         "Looks/Bomb.json: components.MeshRenderer.lean: expected a number"},
        // Pictures and fonts, which are opened as the documents that name them are read, and the window's icon.
        {"Sprites/Cells/Default.svg",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="100%" height="100%" viewBox="0 0 10 600"></svg>)",
         "Sprites/Cells/Default.svg: The SVG picture states a size of 100 x 100, "
         "but is drawn in the proportions of 2 x 64"},
        {"Icon.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8000" height="8000"></svg>)",
         "Icon.svg: A picture of 8000 x 8000 pixels is larger than 4096 a side"},
        {"Consent/TermsWindow.json",
         ShippedWith("Consent/TermsWindow.json", "components.GDPRWindowController.thaiFont.file",
                     Json(pipe.string()).ToString()),
         "Consent/TermsWindow.json: components.GDPRWindowController.thaiFont: The font \""},
        // So is one that a check refuses only once the whole object is read.
        {"UI/Label.json", ShippedWith("UI/Label.json", "components.Text.outlineWidth", "-1"),
         "UI/MainWindow.json: children.LevelSign.children.Level.components.Text.outlineWidth: UI/Label.json: "
         "components.Text.outlineWidth: expected a number from 0 to the fontSize"},
        {"Sdk/Screen.json", ShippedWith("Sdk/Screen.json", "components", "3"),
         "Sdk/BannerAd.json: components: Sdk/Screen.json: components: expected an object"},
        // A config that the game looks up by its class, left out, doubled or left empty.
        {"Config Collection.json", R"({"class": "ConfigCollection", "Configs": ["Configs/UIConfig",
            "Configs/WindowsConfig", "Configs/SystemMessageConfig", "Configs/SettingsConfig", "Configs/GamePlayConfig",
            "Configs/ActorsDataConfig", "Configs/LevelManagerConfig", "Configs/AdManagerConfig",
            "Configs/AppLovinConfig", "Configs/AppMetricaConfig", "Configs/AppsFlyerConfig"]})",
         "Config Collection.json: Configs: there is no SceneList, which the game looks up"},
        {"Config Collection.json", ShippedWith("Config Collection.json", "Configs.0", R"("Configs/GamePlayConfig")"),
         "Config Collection.json: Configs: Configs/GamePlayConfig.json and Configs/GamePlayConfig.json are both a "
         "GamePlayConfig"},
        {"Config Collection.json", ShippedWith("Config Collection.json", "Configs.1", "null"),
         "Config Collection.json: Configs[1]: the entry is empty"},
        // A component that another on the same object follows.
        {"UI/HealthBar.json", ShippedWith("UI/HealthBar.json", "components.RectTransform", std::nullopt),
         "Fighters/Bonko1.json: children.HealthBar.components.Canvas: UI/HealthBar.json: components.Canvas: needs a "
         "RectTransform on its object"},
        {"Looks/Camera.json", ShippedWith("Looks/Camera.json", "components", "{}"),
         "Scenes/Main.json: children.Camera.components.PointerRaycaster: needs a Camera on its object"},
        // A key written twice, where the later would win without a word.
        {"Looks/Bomb.json",
         R"({"components": {},)" + ShippedWith("Looks/Bomb.json", "components.MeshRenderer.lean", "17").substr(1),
         "Looks/Bomb.json: components: the key is written twice in its object"},
        // An enumerator written as a number that names none.
        {"UI/Dialog/Button.json", ShippedWith("UI/Dialog/Button.json", "components.RectTransform.anchor", "99"),
         "UI/Dialog/Button.json: components.RectTransform.anchor: expected one of"},
        // A reference that play follows.
        {"Looks/Bomb1.json", ShippedWith("Looks/Bomb1.json", "components.MeshRenderer.model", "null"),
         "Fighters/Bomb1.json: children.Abilities.children.Model.components.MeshRenderer.model: Looks/Bomb1.json: "
         "components.MeshRenderer.model: expected a reference"},
        {"UI/MainWindow.json", ShippedWith("UI/MainWindow.json", "components.MainWindow.settingsButton", "null"),
         "UI/MainWindow.json: components.MainWindow.settingsButton: expected a reference"},
        {"UI/GameWindow.json", ShippedWith("UI/GameWindow.json", "components.GameWindow.currentLevel", "null"),
         "UI/GameWindow.json: components.GameWindow.currentLevel: expected a reference"},
        {"Sdk/InterstitialAd.json", ShippedWith("Sdk/InterstitialAd.json", "components.AdCard.countdownText", "null"),
         "Sdk/InterstitialAd.json: components.AdCard.countdownText: expected a reference, as the card counts down"},
        {"Tracks/Buy.json", ShippedWith("Tracks/Buy.json", "clip", "null"),
         "Tracks/Buy.json: clip: expected a reference"},
        // Numbers that would make a frame spin, or a fight endless.
        {"Animations/BonkoAttack.json", ShippedWith("Animations/BonkoAttack.json", "length", "1e-9"),
         "Animations/BonkoAttack.json: length: expected a number from 0.01 to 600"},
        {"Fighters/Fighter.json", ShippedWith("Fighters/Fighter.json", "components.CapsuleCollider.radius", "1e38"),
         "Fighters/Bonko1.json: components.CapsuleCollider.radius: Fighters/Fighter.json: "
         "components.CapsuleCollider.radius: expected a number from 0.001 to 1000"},
        {"Fighters/Bonko.json",
         ShippedWith("Fighters/Bonko.json", "children.Abilities.components.ActorMovementAbility.speed", "0"),
         "Fighters/Bonko1.json: children.Abilities.components.ActorMovementAbility.speed: Fighters/Bonko.json: "
         "children.Abilities.components.ActorMovementAbility.speed: expected a number from 0.1 to 100"},
        // An animation event that nothing on the fighter answers.
        {"Animations/BonkoAttack.json", ShippedWith("Animations/BonkoAttack.json", "events.0.operation", R"("Strike")"),
         R"(Animations/BonkoAttack.json: events[0].operation: nothing on "Model" or above it has the operation Strike)"},
    };
    for (const auto& [file, text, cause] : cases) {
        PlayedGame game;
        game.WriteProgress(4, 500);
        game.WriteArmy({{ActorTypes::Bomb, 3, 2}, {ActorTypes::Bonko, 7, 6}, {ActorTypes::Bonko, 8, 6}});
        game.Launch();
        game.Quit();
        const auto before = FilesBelow(game.Data());

        game.WriteAsset(file, text);
        game.Boot();
        EXPECT_TRUE(game.RunUntil([] { return FindObject("Screen/Failure") != nullptr; }, 10)) << cause;
        game.RunFor(3);
        EXPECT_EQ(FindObject("TermsWindow"), nullptr) << cause;
        EXPECT_EQ(FindObject("ConsentDialog"), nullptr) << cause;
        EXPECT_EQ(FindObject("MainWindow"), nullptr) << cause;
        EXPECT_TRUE(game.App().HasFailed()) << cause;
        game.Quit();
        EXPECT_EQ(FilesBelow(game.Data()), before) << cause;
        EXPECT_THAT(game.Log().TakeErrors(), ElementsAre(AllOf(HasSubstr("cannot start"), HasSubstr(cause))));
    }
}

TEST(LoadingState, ARunHoldsItsDataFromLaunchToShutdown) {
    PlayedGame game;
    game.Launch();
    EXPECT_EQ(LockData(game), nullptr);
    game.Fight();
    game.Continue();
    EXPECT_EQ(LockData(game), nullptr);
    game.Quit();
    EXPECT_NE(LockData(game), nullptr);
}

TEST(LoadingState, ARunThatCannotLockItsDataPlaysFromMemoryAndSaysSo) {
    struct Case {
        const char* obstacle;
        std::function<void(Testing::FakeMachine&)> obstruct;
        const char* cause;
    };
    const Case cases[] = {
        {"a disk that fails", [](auto& machine) { machine.lockFailure = "the disk failed"; }, "the disk failed"},
        {"a link that takes the lock file's place as it is made",
         [](auto& machine) { machine.isLockFileReplaced = true; }, "it is a link"},
    };
    for (const auto& [obstacle, obstruct, cause] : cases) {
        PlayedGame game;
        game.WriteProgress(2, 1000);
        const auto before = FilesBelow(game.Data());
        obstruct(game.Host().machine);

        game.Boot();
        const MessageCounter notices(UnsavedProgressNotice::MESSAGE);
        ASSERT_TRUE(RunAccepting(game, [] { return PlayedGame::CanTap("MainWindow/Start"); })) << obstacle;
        // The saves of level 2 are not read.
        EXPECT_EQ(game.TextOf("MainWindow/Level"), "LEVEL 1") << obstacle;
        game.Fight();
        game.Continue();
        game.RunFor(3);
        EXPECT_EQ(game.TextOf("MainWindow/Level"), "LEVEL 2") << obstacle;
        EXPECT_FALSE(game.App().HasFailed()) << obstacle;
        EXPECT_EQ(notices.Count(), 1) << obstacle;
        game.Quit();
        EXPECT_EQ(FilesBelow(game.Data()), before) << obstacle;
        EXPECT_THAT(game.Log().TakeErrors(), ElementsAre(AllOf(HasSubstr(game.Data().Path().string()),
                                                               HasSubstr("cannot be locked"), HasSubstr(cause))))
            << obstacle;
    }
}

TEST(LoadingState, ACopyStartedOnTheDataOfARunningOneSaysSoAndTouchesNoneOfIt) {
    PlayedGame game;
    game.Launch();
    game.Fight();
    game.Continue();
    game.Quit();
    const std::string preferences = game.Data().Read("Preferences.json");
    // A copy that read it would set it aside.
    game.Data().Write("Preferences.json", "{");
    const auto before = FilesBelow(game.Data());

    auto running = LockData(game);
    game.Boot();
    ASSERT_TRUE(RunAccepting(game, [] { return FindObject("Screen/AlreadyRunning") != nullptr; }));
    game.RunFor(10);
    EXPECT_EQ(PlayedGame::TextOf("Screen/AlreadyRunning"), "The game is already running.");
    EXPECT_EQ(FindObject("Screen/Label"), nullptr);
    EXPECT_EQ(FindObject("TermsWindow"), nullptr);
    EXPECT_EQ(FindObject("MainWindow"), nullptr);
    EXPECT_TRUE(game.App().HasFailed());
    game.Quit();
    EXPECT_EQ(FilesBelow(game.Data()), before);
    EXPECT_THAT(game.Log().TakeErrors(),
                ElementsAre(AllOf(HasSubstr("The game is already running."), HasSubstr(game.Data().Path().string()))));

    running.reset();
    game.Data().Write("Preferences.json", preferences);
    game.Launch();
    EXPECT_EQ(game.TextOf("MainWindow/Level"), "LEVEL 2");
    EXPECT_FALSE(game.App().HasFailed());
}

} // namespace
