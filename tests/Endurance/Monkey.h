#pragma once

#include "Endurance/Referee.h"

#include <random>

namespace Testing {

/// Does to the game whatever a hand and a window system can, at random and in uneven frames, while a referee watches.
/// Now and then it comes to its senses and must find the way back to the main window. The seed decides everything.
class Monkey {
public:
    /// An even seed begins with a new player, an odd one somewhere in the middle of the game.
    Monkey(std::uint32_t seed, Referee::Tally& tally);

    /// Throws at the first fault.
    void Play(int frames);
    int FramesPlayed() const { return _frames; }

private:
    void WriteRandomProgress();
    void Act();
    void Frame();
    /// Holds some ads back for a few frames, as a real service does.
    void KeepAdsLate();
    void Wait(int frames);
    /// Mostly a few frames, but often none, so that several things happen within one.
    void Hesitate();

    Engine::Vec2 AnyPlace();
    Engine::Vec2 AnyCell();
    Engine::Vec2 AnyButton();
    void Press(Engine::Vec2 place);
    void Release();
    void Tap(Engine::Vec2 place);
    void Drag(Engine::Vec2 from, Engine::Vec2 to);

    void TapButton() { Tap(AnyButton()); }
    void TapAnywhere() { Tap(AnyPlace()); }
    void TapInBurst();
    void DragFighter();
    void DragAnywhere() { Drag(AnyButton(), AnyPlace()); }
    void HoldOn() { Press(OneIn(2) ? AnyCell() : AnyButton()); }
    void UseSecondFinger();
    void Idle() { Wait(Number(1, 20)); }
    void Resize();
    void Leave();
    void Restart();
    void UpsetAds();
    void FindMainWindow();

    int Number(int least, int most) { return least + static_cast<int>(_random() % (most - least + 1)); }
    bool OneIn(int chances) { return Number(1, chances) == 1; }

    std::mt19937 _random;
    // Before the game, which raises events that the referee hears until it has quit.
    std::optional<Referee> _referee;
    PlayedGame _game;
    int _frames = 0;
    bool _isMachineSlow = false;
    Engine::PointerId _pointer = Engine::MOUSE_POINTER;
    Engine::Vec2 _place{0};
    bool _hasLetGo = false;
    /// An ad that has been asked for and is slow to appear.
    Ref<Engine::SceneObject> _lateAd;
    Ref<Engine::SceneObject> _lastAd;
};

} // namespace Testing
