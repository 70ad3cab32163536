#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace Engine {

/// A finger's number, or `MOUSE_POINTER`.
using PointerId = std::int64_t;
inline constexpr PointerId MOUSE_POINTER = -1;

/// One thing that a pointer did.
struct PointerAction {
    /// A cancelled press ends without a click.
    enum class Kind { Press, Move, Release, Cancel, Scroll };

    Kind kind;
    PointerId pointer;
    Vec2 position;
    Vec2 notches{0};
};

/// What the player's hands are doing. The host feeds it; positions are in pixels from the bottom left corner.
class Input {
public:
    /// The running application's.
    static Input& Current();

    void Press(PointerId pointer, Vec2 position);
    void Move(PointerId pointer, Vec2 position);
    void Release(PointerId pointer, Vec2 position);
    void Scroll(Vec2 position, Vec2 notches);
    void SetKey(int code, bool held);

    /// Lets go of everything, for when the releases will not be reported to this window.
    void ReleaseAll();

    /// Presses and scrolls at the places for which `covers` is true never reach the game.
    void SetOverlay(std::function<bool(Vec2)> covers) { _overlay = std::move(covers); }

    /// While it is off, a press is ignored as long as another is held.
    bool MultiTouchEnabled() const { return _multiTouch; }
    void SetMultiTouchEnabled(bool enabled) { _multiTouch = enabled; }

    int TouchCount() const;
    /// The position of a finger, counted in the order in which they came down.
    Vec2 TouchPosition(int index) const;
    /// Follows the last finger too, so that it is still right in the frame in which that finger lifts.
    Vec2 MousePosition() const { return _mousePosition; }
    /// Whether a key, a mouse button or a finger is down.
    bool AnyKey() const { return !_keys.empty() || !_presses.empty(); }

    /// Makes the actions reported since the last call those of the current frame.
    void BeginFrame();
    std::span<const PointerAction> Actions() const { return _current; }

private:
    struct HeldPress {
        PointerId pointer;
        Vec2 position;
    };

    std::vector<HeldPress>::iterator FindPress(PointerId pointer);
    bool IsCovered(Vec2 position) const { return _overlay && _overlay(position); }

    std::vector<HeldPress> _presses;
    std::vector<int> _keys;
    std::vector<PointerAction> _pending;
    std::vector<PointerAction> _current;
    std::function<bool(Vec2)> _overlay;
    Vec2 _mousePosition{0};
    bool _multiTouch = true;
};

} // namespace Engine
