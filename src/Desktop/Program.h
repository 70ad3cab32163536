#pragma once

#include "Desktop/ConsoleView.h"
#include "Desktop/CurlHttpClient.h"
#include "Desktop/DesktopMachine.h"
#include "Desktop/OpenAlDevice.h"
#include "Desktop/Rendering/GlRenderer.h"
#include "Desktop/Window.h"
#include "Engine/Application.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace Desktop {

/// An application in a window, with the desktop's devices. It finds its assets beside the executable.
class Program {
public:
    /// Throws where there is no display, no OpenGL ES 3 or no data folder.
    Program(const std::string& companyName, const std::string& productName);

    Engine::Application& App() { return _application; }

    /// Runs frames until the window is closed or the process is asked to end. After a failed start, on a video driver
    /// that shows nothing, it ends at once.
    void Run();

private:
    /// Spends a frame's time to spare on a piece of what the game will soon wait for.
    void PrepareAhead();
    void HandleEvents();
    void Handle(const SDL_Event& event);
    void Handle(const SDL_WindowEvent& event);
    void RestInBackground();
    void Draw();

    Window _window;
    GlRenderer _renderer;
    DesktopMachine _machine;
    CurlHttpClient _http;
    OpenAlDevice _sound;
    Engine::Application _application;
    /// Only in the development build.
    std::optional<ConsoleView> _console;
    bool _quitRequested = false;
};

/// Has every thread allocate from the main thread's heap. Threads that rasterise pictures for a moment would each
/// leave a heap of their own in memory, and allocation here is mostly the main thread's. For a program's `main`, before
/// any thread starts.
void ShareOneHeap();

} // namespace Desktop
