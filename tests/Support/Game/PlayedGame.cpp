/*
 * Plays the whole game from a test. Saves go into the data folder as JSON before the game starts
 * on them, taps and drags go through the finger, and results are read from the widgets, from the
 * saved records or from the event log. Waiting means running the world until a condition holds,
 * and a condition that is not met in time becomes an exception. The constructor quits the world
 * first, so saves have to be written before `Boot` for that start to find them.
 */
#include "Support/Game/PlayedGame.h"

#include "Engine/Core/Fields.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Widgets/Text.h"
#include "Scripts/Actors/Abilites/ActorBaseAbility.h"
#include "Scripts/Actors/Fighters.h"
#include "Scripts/Bootstrap/Launch.h"
#include "Sdk/Analytics/EventJournal.h"
#include "UI/UIFramework/Components/CustomButton.h"

#include <sstream>

using namespace Engine;

namespace Testing {
namespace {

// `RunUntil` gives false when its time is up; this turns that into the exception that names what
// was missing.
void Require(bool happened, std::string_view what) {
    if (!happened) {
        throw TimeoutException("Waited in vain for {}", what);
    }
}

/// A member of a saved record, which the caller requires: a record without it fails the test with its names.
const Json& MemberOf(const Json& record, std::string_view key, std::string_view member) {
    const Json* found = record.Find(member);
    if (!found) {
        throw KeyNotFoundException("The saved record {} has no {}", key, member);
    }
    return *found;
}

} // namespace

PlayedGame::PlayedGame(std::uint32_t seed) : TestWorld(seed) {
    Quit();
}

// The key is the file's name without its ending: "CurrencyManager" is written to
// Saves/CurrencyManager.json, the same path that `Saved` reads.
void PlayedGame::WriteSave(const std::string& key, std::string_view text) const {
    Data().Write("Saves/" + key + ".json", text);
}

// The list is wrapped in an object under "ActorInfos", the member that `SavedArmy` looks for.
void PlayedGame::WriteArmy(const std::vector<ActorInfo>& army) const {
    Json record = Json::Object();
    record.Set("ActorInfos", Codec<std::vector<ActorInfo>>::Write(army, nullptr));
    WriteSave("ArmyViewAbility", record.ToString());
}

void PlayedGame::WriteProgress(int level, double gold) const {
    // Doubled braces are literal ones to fmt, and the single pair takes the value: level 3 gives
    // {"CurrentLevel": 3, "TryCount": 1, and so on.
    WriteSave("GamePlayManager",
              fmt::format(R"({{"CurrentLevel": {}, "TryCount": 1, "BonkoActorBuyCount": 0, "BombActorBuyCount": 0}})",
                          level));
    WriteSave("CurrencyManager", fmt::format(R"({{"GoldCount": {}}})", gold));
}

void PlayedGame::Boot() {
    Restart(Launch::CONTEXT_TEMPLATE, Launch::FIRST_SCENE);
}

void PlayedGame::Launch() {
    Boot();
    // Checked again and again while the world runs. Either dialog is accepted whenever it can be
    // tapped, so their order does not matter and one that does not show is passed over.
    const auto arrived = [this] {
        for (const char* accept : {"TermsWindow/Panel/Accept", "ConsentDialog/Panel/Accept"}) {
            if (CanTap(accept)) {
                Hand.Tap(accept);
            }
        }
        return CanTap("MainWindow/Start");
    };
    Require(RunUntil(arrived, 30), "the main window");
}

bool PlayedGame::CanTap(std::string_view path) {
    const SceneObject* object = FindObject(path);
    // A widget that does not exist yet is simply not tappable, which lets `WaitFor` poll for
    // windows that are still to be opened.
    if (!object || !object->RequireComponent<Widget>().GroupsAreInteractable()) {
        return false;
    }
    // A widget without this component has no appearing state to wait for, so its groups alone
    // decide.
    const auto* button = object->GetComponent<Trelvik::UIFramework::Components::CustomButton>();
    return !button || !button->IsAppearing();
}

void PlayedGame::WaitFor(std::string_view path, float seconds) {
    Require(RunUntil([path] { return CanTap(path); }, seconds), path);
}

void PlayedGame::Tap(std::string_view path) {
    WaitFor(path);
    Hand.Tap(path);
}

std::string PlayedGame::TextOf(std::string_view path) {
    return GetComponent<Text>(path).GetText();
}

Vec2 PlayedGame::OwnCellOnScreen(int cell) {
    // The point is 0.4 above the cell's position and is projected through the main camera as it
    // stands at the time of the call.
    const Vec3 ground = GetObject(fmt::format("OwnCells/{}", cell)).GetTransform().Position();
    return Camera::Main()->WorldToScreenPoint(ground + UP * 0.4f);
}

void PlayedGame::Drag(int fromCell, int toCell) {
    Hand.Press(OwnCellOnScreen(fromCell));
    Hand.MoveTo(OwnCellOnScreen(toCell), 4);
    // Steps the world with the finger still down over the target cell, before the release.
    Step();
    Hand.Release();
}

float PlayedGame::Fight(float limitSeconds) {
    Tap("MainWindow/Start");
    // Taken after the tap, so the wait for the start button does not count. The times are
    // subtracted as doubles and only the difference is narrowed to float.
    const double start = Time::Now();
    Require(RunUntil([] { return FindObject("ResultWindow") != nullptr; }, limitSeconds), "the end of the fight");
    return static_cast<float>(Time::Now() - start);
}

void PlayedGame::Continue() {
    Tap("ResultWindow/Continue");
    if (FindObject("InterstitialAd")) {
        WatchAd();
    }
    WaitFor("MainWindow/Start");
    // The start button can take taps while the result window still exists, so its going is waited
    // for separately. Otherwise a following `Fight` could find the old window and end at once.
    Require(RunUntil([] { return !FindObject("ResultWindow"); }), "the result window to go");
}

void PlayedGame::WatchAd() {
    // A rewarded ad goes first. With neither showing, the tap waits for the interstitial's close
    // button and throws if it does not come.
    Tap(FindObject("RewardedAd") ? "RewardedAd/Close" : "InterstitialAd/Close");
}

Json PlayedGame::Saved(const std::string& key) const {
    return Json::Parse(Data().Read("Saves/" + key + ".json"));
}

std::int64_t PlayedGame::SavedProgress(std::string_view field) const {
    // `MemberOf` returns a reference into the temporary record, which lives until the end of this
    // statement, so the number has to be read here.
    return MemberOf(Saved("GamePlayManager"), "GamePlayManager", field).Integer();
}

double PlayedGame::SavedGold() const {
    return MemberOf(Saved("CurrencyManager"), "CurrencyManager", "GoldCount").Number();
}

std::vector<ActorInfo> PlayedGame::SavedArmy() const {
    const Json record = Saved("ArmyViewAbility");
    return DataReader(MemberOf(record, "ArmyViewAbility", "ActorInfos"), "army", DataReader::Rules::Asset)
        .As<std::vector<ActorInfo>>();
}

std::vector<std::string> PlayedGame::Events(std::string_view name) {
    // A running game writes out its journal before the file is read. After a quit there is no game
    // to ask, and the file is read as it stands.
    if (Application::IsRunning()) {
        Resolve<Sdk::EventJournal>().Flush();
    }
    std::vector<std::string> events;
    std::istringstream lines(Data().Read("Analytics/events.jsonl"));
    for (std::string line; std::getline(lines, line);) {
        // The file holds one JSON object per line, and the matches keep the order of the lines.
        if (const Json event = Json::Parse(line); event.Find("name")->Text() == name) {
            events.push_back(event.Find("parameters")->ToString());
        }
    }
    return events;
}

std::vector<Ref<ActorBaseAbility>> PlayedGame::FightersOf(ActorSideTypes side) {
    std::vector<Ref<ActorBaseAbility>> fighters;
    for (const Ref<GameUnit>& unit : Fighters::OfSide(side)) {
        fighters.push_back(unit->GetAbility<ActorBaseAbility>());
    }
    return fighters;
}

} // namespace Testing

// GoogleTest finds this by the type of its argument, which is why it stands outside `Testing`.
void PrintTo(const ActorInfo& info, std::ostream* out) {
    *out << fmt::format("{} {} in cell {}", EnumName(info.ActorType()), info.Level(), info.CellIndex());
}
