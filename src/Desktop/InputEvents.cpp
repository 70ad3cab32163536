/*
 * Turns one SDL event into calls on the game's input, with positions in pixels counted from the
 * bottom left corner. SDL gives fingers as fractions of the window and the mouse in desktop units,
 * both from the top, so the mouse is brought to fractions first and then takes the fingers' path.
 */
#include "Desktop/InputEvents.h"

#include <SDL_events.h>

#include <limits>

using namespace Engine;

namespace Desktop {
namespace {

// Keeps the low bits that a PointerId can hold as a positive number.
PointerId IdOf(const SDL_TouchFingerEvent& finger) {
    return finger.fingerId & std::numeric_limits<PointerId>::max();
}

} // namespace

void FeedInput(const SDL_Event& event, Vec2 windowSize, Vec2 pixelSize, Input& input) {
    const auto fingerAt = [&](float x, float y) { return Vec2(x, 1 - y) * pixelSize; };
    // The half aims at the middle of a desktop unit: in a window 100 units and 200 pixels wide, x
    // = 10 gives 0.105 and then pixel 21.
    const auto mouseAt = [&](int x, int y) {
        return fingerAt((float(x) + 0.5f) / windowSize.x, (float(y) + 0.5f) / windowSize.y);
    };

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) {
            // Numbered after the last scancode, so that a button cannot pass for a key of the
            // keyboard.
            input.SetKey(SDL_NUM_SCANCODES + event.button.button, event.button.state == SDL_PRESSED);
        } else if (event.button.state == SDL_PRESSED) {
            input.Press(MOUSE_POINTER, mouseAt(event.button.x, event.button.y));
        } else {
            input.Release(MOUSE_POINTER, mouseAt(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION: input.Move(MOUSE_POINTER, mouseAt(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL:
        input.Scroll(mouseAt(event.wheel.mouseX, event.wheel.mouseY), {event.wheel.preciseX, event.wheel.preciseY});
        break;
    case SDL_FINGERDOWN: input.Press(IdOf(event.tfinger), fingerAt(event.tfinger.x, event.tfinger.y)); break;
    case SDL_FINGERMOTION: input.Move(IdOf(event.tfinger), fingerAt(event.tfinger.x, event.tfinger.y)); break;
    case SDL_FINGERUP: input.Release(IdOf(event.tfinger), fingerAt(event.tfinger.x, event.tfinger.y)); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: input.SetKey(event.key.keysym.scancode, event.key.state == SDL_PRESSED); break;
    default: break;
    }
}

} // namespace Desktop
