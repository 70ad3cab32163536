#pragma once

#include "Scripts/GamePlay/GamePlayManager.h"
#include "Scripts/GamePlay/LevelData/Level.h"
#include "Support/Pointers.h"
#include "Support/TestWorld.h"
#include "UI/UIFramework/Windows/IWindowManager.h"

class ActorBaseAbility;

namespace Testing {

/// The shipped game with no display, played by pointer. It is not running until `Launch`, so that a test can first
/// leave saves for it to find. Whatever waits for something that does not come throws `TimeoutException`.
class PlayedGame : public TestWorld {
public:
    explicit PlayedGame(std::uint32_t seed = 1);

    void WriteSave(const std::string& key, std::string_view text) const;
    void WriteArmy(const std::vector<ActorInfo>& army) const;
    /// A player who has fought before, and so is offered fighters.
    void WriteProgress(int level, double gold = 0) const;

    /// Starts the game, or starts it again, and leaves it on the loading screen.
    void Boot();
    /// Boots, accepts whatever is asked, and waits until the main window takes input.
    void Launch();

    template <class T>
    T& Resolve() {
        return GetContainer().Resolve<T>();
    }
    GamePlayManager& GamePlay() { return Resolve<GamePlayManager>(); }
    template <class Window>
    bool IsOpen() {
        return Resolve<IWindowManager>().IsOpen<Window>();
    }

    /// Whether the widget is there, its window is not animating, and a button is not just appearing.
    static bool CanTap(std::string_view path);
    void WaitFor(std::string_view path, float seconds = 10);
    /// Waits for the widget first.
    void Tap(std::string_view path);
    static std::string TextOf(std::string_view path);

    /// Where on the screen a fighter in that cell is grabbed.
    static Engine::Vec2 OwnCellOnScreen(int cell);
    void Drag(int fromCell, int toCell);

    /// Starts the level and waits for the result window. Returns the seconds that took.
    float Fight(float limitSeconds = 90);
    /// Leaves the result window without claiming, through an interstitial if one comes.
    void Continue();
    /// Sees the ad that is showing to its end.
    void WatchAd();

    // What is on the disk.
    Engine::Json Saved(const std::string& key) const;
    std::int64_t SavedProgress(std::string_view field) const;
    double SavedGold() const;
    std::vector<ActorInfo> SavedArmy() const;
    /// The parameters of each analytics event of that name so far, in all runs, as compact JSON.
    std::vector<std::string> Events(std::string_view name);

    /// The living fighters of one side.
    static std::vector<Ref<ActorBaseAbility>> FightersOf(ActorSideTypes side);

    Finger Hand{*this};
};

} // namespace Testing

void PrintTo(const ActorInfo& info, std::ostream* out);
