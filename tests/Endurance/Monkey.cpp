/*
 * Plays the game at random: Play picks one weighted habit after another until enough frames have
 * passed, then demands a way back to the main window. Habits press, move and release pointers and
 * let time run through Frame, which steps the game, has the referee check it and may hold an ad
 * back. The pointer, its place and the note that something was let go are shared by the habits, so
 * a press left over from one is released by a later one.
 */
#include "Endurance/Monkey.h"

#include "Endurance/Require.h"
#include "Engine/Input/PointerDispatcher.h"
#include "Engine/Rendering/Frame.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Scene/World.h"
#include "Engine/Widgets/Widget.h"
#include "Sdk/Ads/IAdMediationSdk.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace Testing {
namespace {

constexpr PointerId SECOND_FINGER = 1;
/// Or it would spend its life in fights and dialogs, and never see an ad to its end.
constexpr std::array SELDOM_TAPPED{"Start", "Skip", "Settings", "Terms", "Privacy"};

/// Whether a tap in the middle of that widget would reach it.
bool IsOnTop(std::string_view path) {
    // CanTap is asked first, so the centre is worked out only for a widget that can be tapped. The
    // hit may be a part inside the widget, hence the walk up through its parents.
    const SceneObject* hit = PlayedGame::CanTap(path) ? PointerDispatcher::ObjectAt(CentreOf(path)) : nullptr;
    return hit && hit->GetTransform().IsChildOf(GetObject(path).GetTransform());
}

SceneObject* FindAd() {
    SceneObject* rewarded = FindObject("RewardedAd");
    return rewarded ? rewarded : FindObject("InterstitialAd");
}

} // namespace

Monkey::Monkey(std::uint32_t seed, Referee::Tally& tally) : _random(seed), _game(seed) {
    if (seed % 2 == 1) {
        WriteRandomProgress();
    }
    _game.Launch();
    // The referee reads the saves and resolves the ad service as it is built, so the game has to
    // be launched by now.
    _referee.emplace(_game, tally);
}

void Monkey::WriteRandomProgress() {
    // Fighters get level strength or strength + 1, and the level reached is at most 8 times
    // strength, so army and level roughly fit: strength 10 allows levels up to 80.
    const int strength = Number(1, 10);
    const int emptiness = Number(2, 8);
    std::vector<ActorInfo> army;
    for (int cell = 0; cell < 15; ++cell) {
        // Cell 7 is always filled, so the army is never empty. DragFighter picks from it with
        // Number(0, size - 1), which would take a remainder by zero for an empty one.
        if (cell == 7 || !OneIn(emptiness)) {
            const ActorTypes type = OneIn(2) ? ActorTypes::Bonko : ActorTypes::Bomb;
            army.emplace_back(type, cell, strength + Number(0, 1));
        }
    }
    _game.WriteArmy(army);
    _game.WriteProgress(Number(1, strength * 8), OneIn(2) ? 0 : 1e6);
}

void Monkey::Play(int frames) {
    // A habit is never cut short, so the count can run past the target, and the search for the
    // main window adds more frames.
    while (_frames < frames) {
        Act();
        Hesitate();
    }
    FindMainWindow();
}

void Monkey::Act() {
    // The shares add up to 1000. With a smaller sum, high rolls would fall through the loop and do
    // nothing.
    static constexpr std::pair<int, void (Monkey::*)()> HABITS[]{
        {250, &Monkey::TapButton},      {60, &Monkey::TapAnywhere},  {100, &Monkey::TapInBurst},
        {250, &Monkey::DragFighter},    {40, &Monkey::DragAnywhere}, {40, &Monkey::HoldOn},
        {40, &Monkey::UseSecondFinger}, {130, &Monkey::Idle},        {20, &Monkey::Resize},
        {40, &Monkey::Leave},           {2, &Monkey::Restart},       {20, &Monkey::UpsetAds},
        {8, &Monkey::FindMainWindow},
    };
    int roll = Number(1, 1000);
    for (const auto& [perThousand, habit] : HABITS) {
        // A roll of 300 becomes 50 after the first share of 250 and -10 after the next of 60, so
        // it picks TapAnywhere.
        roll -= perThousand;
        if (roll <= 0) {
            return (this->*habit)();
        }
    }
}

void Monkey::Frame() {
    // Flips about once in 100 frames, so slow and quick spells last a while. A slow frame takes 0
    // to 250 ms, a quick one 4 to 40 ms.
    _isMachineSlow ^= OneIn(100);
    _game.SetFrameTime(static_cast<float>(_isMachineSlow ? Number(0, 250) : Number(4, 40)) / 1000);
    _game.Step();
    ++_frames;
    if (OneIn(200)) {
        BuildDrawList();
    }
    // The note is cleared as it is handed over, so a release excuses a change to the army in this
    // one check only.
    _referee->Check(std::exchange(_hasLetGo, false));
    _game.ForgetHistory();
    KeepAdsLate();
}

void Monkey::KeepAdsLate() {
    Require(!_lateAd || !IsOnTop("MainWindow/Start"), "A fight can be started before the ad has paid its fighters");
    // A chance of 1 in 20 a frame keeps the ad back for about 20 frames on average.
    if (_lateAd && OneIn(20)) {
        std::exchange(_lateAd, nullptr)->SetActive(true);
    }
    // Remembering the last ad gives it a single chance of 1 in 3 to be held back. Otherwise an ad
    // that had just been let out could be hidden again in the next frame.
    if (const Ref<SceneObject> ad = FindAd(); ad && std::exchange(_lastAd, ad) != ad && OneIn(3)) {
        _lateAd = ad;
        ad->SetActive(false);
    }
}

void Monkey::Wait(int frames) {
    for (int i = 0; i < frames; ++i) {
        Frame();
    }
}

void Monkey::Hesitate() {
    Wait(OneIn(3) ? 0 : Number(1, 3));
}

Vec2 Monkey::AnyPlace() {
    // A held mouse is followed beyond the window's edge.
    return {Number(-20, Screen::Size().x + 20), Number(-20, Screen::Size().y + 20)};
}

Vec2 Monkey::AnyCell() {
    return FindObject("OwnCells") ? PlayedGame::OwnCellOnScreen(Number(0, 14)) : AnyPlace();
}

Vec2 Monkey::AnyButton() {
    // One random place is there from the start, so the list is never empty and there is something
    // to pick even without buttons.
    std::vector<Vec2> places{AnyPlace()};
    for (const Component* component : World::Current().FindComponents<Widget>()) {
        // Whether a button is covered by another widget is not asked, so covered ones are tapped
        // too.
        const bool isAvoided = std::ranges::count(SELDOM_TAPPED, component->GetSceneObject().Name()) > 0 && !OneIn(10);
        if (dynamic_cast<const IPointerClickHandler*>(component) && !isAvoided) {
            places.push_back(CentreOf(component->GetSceneObject()));
        }
    }
    return places[Number(0, static_cast<int>(places.size()) - 1)];
}

void Monkey::Press(Vec2 place) {
    // Has to come before the pointer is chosen anew, or a pointer still held from HoldOn or an
    // unfinished drag would be forgotten while it is down.
    Release();
    _pointer = OneIn(2) ? MOUSE_POINTER : 0;
    _place = place;
    Input::Current().Press(_pointer, _place);
}

void Monkey::Release() {
    // Asked before the release, when a held pointer still shows. The note adds up, as several
    // presses and releases can fall within one frame.
    _hasLetGo |= Input::Current().AnyKey();
    Input::Current().Release(_pointer, _place);
    Input::Current().Release(SECOND_FINGER, _place);
}

void Monkey::Tap(Vec2 place) {
    Press(place);
    Hesitate();
    Release();
}

void Monkey::TapInBurst() {
    Vec2 place = AnyButton();
    for (int taps = Number(2, 4); taps > 0; --taps) {
        Press(place);
        Release();
        // One frame passes in a third of the cases and none in the rest, so several taps can land
        // in the same frame.
        Wait(OneIn(3));
        // Half of the taps stay where they are, an eighth go to a cell and three eighths to a
        // button.
        place = OneIn(2) ? place : OneIn(4) ? AnyCell() : AnyButton();
    }
}

void Monkey::Drag(Vec2 from, Vec2 to) {
    Press(from);
    for (int step = 1, steps = Number(1, 3); step <= steps; ++step) {
        Hesitate();
        // The last step has a share of 1 and ends exactly on the target; with two steps the first
        // stops halfway. The place is stored so that a later release happens where the pointer is.
        _place = glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps));
        Input::Current().Move(_pointer, _place);
    }
    Wait(Number(0, 4));
    // Otherwise the next thing happens in the middle of the drag.
    if (!OneIn(5)) {
        Release();
    }
}

void Monkey::DragFighter() {
    const std::vector<ActorInfo> army = _game.SavedArmy();
    const auto anyFighter = [&] {
        const int cell = army[Number(0, static_cast<int>(army.size()) - 1)].CellIndex();
        return FindObject("OwnCells") ? PlayedGame::OwnCellOnScreen(cell) : AnyPlace();
    };
    const Vec2 from = anyFighter();
    // Half of the drags end on a fighter's cell, which can be the one they started from.
    Drag(from, OneIn(2) ? anyFighter() : OneIn(4) ? AnyPlace() : AnyCell());
}

void Monkey::UseSecondFinger() {
    const Vec2 place = OneIn(2) ? AnyCell() : AnyButton();
    Input::Current().Press(SECOND_FINGER, place);
    Hesitate();
    Input::Current().Release(SECOND_FINGER, place);
    // This release does not go through Release, so it has to be noted here.
    _hasLetGo = true;
}

void Monkey::Resize() {
    Screen::SetSize(OneIn(2) ? IntVec2(540, 960) : IntVec2{Number(200, 2000), Number(200, 2000)});
}

void Monkey::Leave() {
    const bool isMinimised = OneIn(2);
    // Must be read before ReleaseAll, after which nothing is held any more.
    _hasLetGo |= Input::Current().AnyKey();
    Input::Current().ReleaseAll();
    _game.App().SetFocused(false);
    _game.App().SetPaused(isMinimised);
    _game.Host().Advance(static_cast<float>(Number(0, 600)));
    // Holds until the next Leave, so the game may play on without a network for a long time.
    _game.Host().machine.networkReachable = !OneIn(4);
    if (OneIn(4)) {
        _game.Host().sound.ChangeOutput();
    }
    _game.App().SetPaused(false);
    _game.App().SetFocused(true);
}

void Monkey::Restart() {
    _hasLetGo |= Input::Current().AnyKey();
    if (OneIn(2)) {
        // A crash leaves the files as they are now.
        const TemporaryFolder copy;
        // Copied before Quit and put back after it, so whatever Quit writes is lost, as it would
        // be in a crash.
        fs::copy(_game.Data().Path(), copy.Path(), fs::copy_options::recursive);
        _game.Quit();
        fs::remove_all(_game.Data().Path());
        fs::rename(copy.Path(), _game.Data().Path());
    }
    _game.Boot();
    _referee->Rejoin();
}

void Monkey::UpsetAds() {
    auto& ads = _game.Resolve<Sdk::IAdMediationSdk>();
    // An ad that is being held back goes first and is forgotten, so KeepAdsLate does not try to
    // show it later.
    if (const Ref<SceneObject> ad = _lateAd ? std::exchange(_lateAd, nullptr) : FindAd()) {
        ad->SetActive(false);
        Destroy(ad);
        (ad->Name() == "RewardedAd" ? ads.Rewarded : ads.Interstitial).DisplayFailed.Invoke({"The video broke off"});
    } else {
        // A load that fails takes the ad that was ready with it, until the game has tried again.
        ads.Load(OneIn(2) ? Sdk::AdFormat::Rewarded : Sdk::AdFormat::Interstitial, "");
    }
}

void Monkey::FindMainWindow() {
    static constexpr std::array WAYS_OUT{
        "RewardedAd/Close",     "InterstitialAd/Close",   "ConsentDialog/Panel/Accept", "TermsWindow/Panel/Accept",
        "SettingsWindow/Close", "NewWumbletWindow/Close", "ResultWindow/Continue",
    };
    Release();
    Frame();
    // A fight may be under way and has to end by itself, so the time for the longest one is
    // allowed, with 30 seconds for the windows.
    const double deadline = Time::Now() + Referee::LONGEST_FIGHT_SECONDS + 30;
    for (; !IsOnTop("MainWindow/Start"); Frame()) {
        Require(Time::Now() < deadline, "The main window cannot be reached");
        if (const auto way = std::ranges::find_if(WAYS_OUT, IsOnTop); way != WAYS_OUT.end()) {
            Press(CentreOf(*way));
            Release();
        }
    }
}

} // namespace Testing
