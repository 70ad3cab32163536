#pragma once

#include "Engine/Input/Input.h"

union SDL_Event;

namespace Desktop {

/// Passes on a mouse, finger or key event of a window with this size in desktop units and in pixels.
void FeedInput(const SDL_Event& event, Engine::Vec2 windowSize, Engine::Vec2 pixelSize, Engine::Input& input);

} // namespace Desktop
