/*
 * Gathers what the host reports into `_pending`, and hands it to the game as one batch when
 * `BeginFrame` is called. `_presses` holds the pointers that are down, in the order they came;
 * moves and releases are checked against it, so a refused press has no later effects.
 */
#include "Engine/Input/Input.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/RunState.h"

#include <algorithm>

namespace Engine {

using Kind = PointerAction::Kind;

Input& Input::Current() {
    return RunState<Input>();
}

void Input::Press(PointerId pointer, Vec2 position) {
    if (FindPress(pointer) != _presses.end() || (!_multiTouch && !_presses.empty()) || IsCovered(position)) {
        return;
    }
    _presses.push_back({pointer, position});
    _mousePosition = position;
    _pending.push_back({Kind::Press, pointer, position});
}

void Input::Move(PointerId pointer, Vec2 position) {
    if (const auto press = FindPress(pointer); press != _presses.end()) {
        press->position = position;
    } else if (pointer != MOUSE_POINTER) {
        // A finger without a held press was refused when it came down. The mouse may move with no
        // button held.
        return;
    }
    _mousePosition = position;

    // A fast mouse reports many moves in a frame, and each one costs a search for the widget under it.
    if (!_pending.empty() && _pending.back().kind == Kind::Move && _pending.back().pointer == pointer) {
        // Only an unbroken run of moves by one pointer is merged. Move, press, move keeps all
        // three, so the press stays at its own place in the order.
        _pending.pop_back();
    }
    _pending.push_back({Kind::Move, pointer, position});
}

void Input::Release(PointerId pointer, Vec2 position) {
    const auto press = FindPress(pointer);
    if (press == _presses.end()) {
        return;
    }
    _presses.erase(press);
    _mousePosition = position;
    _pending.push_back({Kind::Release, pointer, position});
}

void Input::Scroll(Vec2 position, Vec2 notches) {
    if (!IsCovered(position)) {
        _pending.push_back({Kind::Scroll, MOUSE_POINTER, position, notches});
    }
}

void Input::SetKey(int code, bool held) {
    // Removed first in either case, so a key reported as held repeatedly is listed once and a
    // single release clears it.
    std::erase(_keys, code);
    if (held) {
        _keys.push_back(code);
    }
}

void Input::ReleaseAll() {
    for (const auto& [pointer, position] : _presses) {
        // Uses the last position that `Move` stored, as no new one is reported.
        _pending.push_back({Kind::Cancel, pointer, position});
    }
    _presses.clear();
    _keys.clear();
}

int Input::TouchCount() const {
    return static_cast<int>(
        std::ranges::count_if(_presses, [](const HeldPress& press) { return press.pointer != MOUSE_POINTER; }));
}

Vec2 Input::TouchPosition(int index) const {
    int touch = 0;
    for (const auto& [pointer, position] : _presses) {
        // With the mouse, finger 7 and finger 9 held, index 1 gives finger 9. The count goes up
        // only for fingers.
        if (pointer != MOUSE_POINTER && touch++ == index) {
            return position;
        }
    }
    throw OutOfRangeException("There is no touch {} among {}", index, touch);
}

void Input::BeginFrame() {
    // Swapping keeps the storage of both lists in use. Spans from an earlier `Actions` must not be
    // kept beyond this call.
    _current.swap(_pending);
    _pending.clear();
}

std::vector<Input::HeldPress>::iterator Input::FindPress(PointerId pointer) {
    return std::ranges::find(_presses, pointer, &HeldPress::pointer);
}

} // namespace Engine
