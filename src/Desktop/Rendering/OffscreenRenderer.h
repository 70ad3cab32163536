#pragma once

#include "Engine/Rendering/DrawList.h"

#include <filesystem>

namespace Desktop {

/// The game's renderer with no window or display, for screenshots, portraits and tests. One at a time.
class OffscreenRenderer {
public:
    /// Throws `InvalidOperationException` where there is no OpenGL ES 3 driver.
    OffscreenRenderer();
    ~OffscreenRenderer();

    /// Returns once the frame is drawn.
    void Draw(const Engine::DrawList& list);

    /// Draws the frame and returns its pixels.
    Engine::Texture Capture(const Engine::DrawList& list);

private:
    struct Context;
    std::unique_ptr<Context> _context;
};

/// Writes the image, creating its folder if need be. Throws `IOException`.
void SavePng(const Engine::Texture& image, const std::filesystem::path& file);

} // namespace Desktop
