// Plays the game with no display and saves a picture of each screen. tools/screenshots.sh runs it for the docs; run it
// yourself to see a change at another window size:
//
//     build/release/tools/make-screenshots folder 1280 720

#include "Engine/Rendering/Screen.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Text.h"
#include "Scripts/GamePlay/Armies/ActorsDataConfig.h"
#include "Services/Configs/IConfigProvider.h"
#include "Support/Game/PlayedGame.h"
#include "Support/Screenshots.h"

#include <iostream>

using namespace Engine;
using enum ActorTypes;

namespace {

constexpr int LEVELS = 11;
constexpr IntVec2 SHEET_SIZE{1280, 960};

// The high sort order puts the sheet above canvases with a lower one.
constexpr std::string_view SHEET = R"({
    "components": {"RectTransform": {}, "Canvas": {"sortOrder": 1000}, "Image": {"sprite": "Sprites/UI/Sky.svg"}}})";

constexpr std::string_view SHEET_ENTRY = R"({
    "components": {"RectTransform": {"size": 360}, "Image": {}},
    "children": {"Name": {"extends": "UI/Caption", "components": {
        "RectTransform": {"size": [420, 70], "position": [0, -218]}, "Text": {"fontSize": 54}}}}})";

/// A fresh installation of the game, and a camera on it.
class Shoot : public Testing::PlayedGame {
public:
    Shoot(std::filesystem::path folder, IntVec2 size) : _folder(std::move(folder)), _size(size) {}

    void FitWindow() const { Screen::SetSize(_size); }

    // Lets the game run on, then throws at the first error in the log, so no picture is saved once
    // something has gone wrong.
    void Take(const std::string& name, float afterSeconds) {
        RunFor(afterSeconds);
        for (const std::string& error : Log().TakeErrors()) {
            throw InvalidOperationException("Before the picture \"{}\": {}", name, error);
        }
        _camera.Save(_folder / (name + ".png"));
    }

private:
    std::filesystem::path _folder;
    IntVec2 _size;
    Testing::Screenshots _camera;
};

void FirstLaunch(Shoot&& game) {
    game.Boot();
    game.FitWindow();
    game.WaitFor("TermsWindow/Panel/Accept");
    game.Take("terms", 1);
    game.Tap("TermsWindow/Panel/Accept");
    game.Tap("ConsentDialog/Panel/Accept");
    // RunUntil returns false if the dialog does not go in time. It has to be gone before the
    // loading picture, which is taken at once, with 0 seconds of delay.
    if (!game.RunUntil([] { return !Testing::FindObject("ConsentDialog"); })) {
        throw TimeoutException("The consent dialog stays");
    }
    game.Take("loading", 0);
    game.WaitFor("MainWindow/Start");
    game.Take("first-level", 0.5f);
    game.Tap("MainWindow/Settings");
    game.Take("settings", 0.5f);
    game.Tap("SettingsWindow/Close");
    game.RunFor(0.5f);
    game.Fight();
    game.Continue();
    game.Fight();
    game.Take("defeat", 2.6f);
}

void LaterLevel(Shoot&& game) {
    // The saves and the army are written before Launch, so that the game starts from them.
    game.WriteSave("GamePlayManager",
                   R"({"CurrentLevel": 38, "TryCount": 50, "BonkoActorBuyCount": 31, "BombActorBuyCount": 44})");
    game.WriteSave("CurrencyManager", R"({"GoldCount": 48200000})");
    // Each entry gives the kind and then the cell. Cells 2 and 3 hold the same fighter, Bonko with
    // 7, which the drag below brings together; cell 7 stays empty.
    game.WriteArmy({{Bonko, 0, 7},
                    {Bonko, 1, 10},
                    {Bonko, 2, 7},
                    {Bonko, 3, 7},
                    {Bonko, 4, 9},
                    {Bonko, 5, 4},
                    {Bomb, 6, 6},
                    {Bomb, 8, 8},
                    {Bonko, 9, 5},
                    {Bomb, 10, 2},
                    {Bomb, 11, 10},
                    {Bomb, 12, 7},
                    {Bomb, 13, 9},
                    {Bomb, 14, 4}});
    game.Launch();
    game.FitWindow();
    game.Step();
    game.Hand.Press(game.OwnCellOnScreen(3));
    // At 0.62 of the way the fighter is pictured between the cells, still held, but already nearer
    // to cell 2 when the hand lets go.
    game.Hand.MoveTo(glm::mix(game.OwnCellOnScreen(3), game.OwnCellOnScreen(2), 0.62f), 10);
    game.Take("merge", 0.4f);
    game.Hand.Release();
    game.Take("new-wumblet", 3.4f);
    game.Tap("NewWumbletWindow/Close");
    game.RunFor(0.5f);
    game.Tap("MainWindow/Start");
    game.Take("battle", 0.95f);
    // The battle plays to its end during this wait.
    game.WaitFor("ResultWindow/Continue", 90);
    game.Take("victory", 0.35f);
}

void FighterSheet(Shoot&& game) {
    game.Launch();
    game.FitWindow();
    Transform& sheet = game.Spawn(SHEET).GetTransform();
    const auto& fighters = game.Resolve<Trelvik::Configs::IConfigProvider>().Get<ActorsDataConfig>();
    for (const ActorTypes type : {Bonko, Bomb}) {
        for (int index = 0; index < LEVELS; ++index) {
            const auto& fighter = fighters.Entry(type, index);
            // Six fighters fill the first row of a kind and five the second; Bomb starts two rows
            // further down.
            const int row = index / 6 + (type == Bomb ? 2 : 0);
            // Centres both rows: indices 0 to 5 run from -2.5 to 2.5, indices 6 to 10 from -2 to
            // 2. The last Bomb, index 10, gets row 3 and column 2, hence the position (820, -665).
            const float column = static_cast<float>(index) - (index < 6 ? 2.5f : 8.0f);
            SceneObject& entry = game.Spawn(SHEET_ENTRY, &sheet);
            entry.RequireComponent<RectTransform>().SetAnchoredPosition({column * 410, 730 - row * 465});
            entry.RequireComponent<Image>().SetSprite(fighter.Icon());
            entry.GetComponentInChildren<Text>()->SetText(fmt::format("{}. {}", index + 1, fighter.Name()));
        }
    }
    game.Take("fighters", 0.1f);
}

} // namespace

int main(int argumentCount, char** arguments) try {
    if (argumentCount != 4) {
        throw ArgumentException("Usage: make-screenshots <folder> <width> <height>");
    }
    // The count of 4 includes the program's name. Text that does not begin with a number makes
    // stoi throw, and the handler around the whole of main prints the message and returns 1.
    const IntVec2 size{std::stoi(arguments[2]), std::stoi(arguments[3])};
    // Each game is a temporary that ends with its statement, so one is gone before the next
    // begins.
    FirstLaunch({arguments[1], size});
    LaterLevel({arguments[1], size});
    // The sheet ignores the size asked for, since its layout is made of fixed numbers.
    FighterSheet({arguments[1], SHEET_SIZE});
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
