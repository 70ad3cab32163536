#pragma once

#include "Desktop/Rendering/OffscreenRenderer.h"
#include "Engine/Rendering/Frame.h"

namespace Testing {

/// Draws the running application's current frame through the real renderer, with no display. For test programs that
/// link `Desktop`; `Engine::Screen::SetSize` picks the size.
class Screenshots {
public:
    Engine::Texture Take() { return _renderer.Capture(Engine::BuildDrawList()); }
    void Save(const std::filesystem::path& png) { Desktop::SavePng(Take(), png); }

private:
    Desktop::OffscreenRenderer _renderer;
};

} // namespace Testing
