#pragma once

#include "Engine/Core/Math.h"

#include <filesystem>
#include <memory>
#include <string>

struct SDL_Window;

namespace Desktop {

/// The game's resizable, phone-shaped window, with an OpenGL ES 3 context that is current for all of its life.
class Window {
public:
    /// Throws `InvalidOperationException` where there is no display or no driver.
    explicit Window(const std::string& title);

    /// In the desktop's units, which mouse events use too.
    Engine::IntVec2 Size() const;
    /// Larger than `Size` on a dense display.
    Engine::IntVec2 PixelSize() const;

    /// Keeps the desktop's own icon, with a warning, if the image cannot be read.
    void SetIcon(const std::filesystem::path& image);

    /// Shows what has been drawn.
    void Present();

    /// False on a video driver that shows nothing, which a run without a display asks for: nobody can read or close
    /// such a window.
    static bool IsSeen();

private:
    /// Holds the connection to the display.
    struct Video {
        Video();
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

/// Shows a message in a plain window of its own, for when the game's window has nothing to show, and returns once the
/// player has closed it. Returns false, having shown nothing, where there is no display to show it on.
bool ShowMessageWindow(const std::string& title, const std::string& message);

} // namespace Desktop
