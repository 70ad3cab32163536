/*
 * Runs the application in its window on the main thread. Each turn of the loop handles the waiting
 * events, runs one frame, draws it and sleeps until the next is due, with time to spare going to
 * preparation. While the application wants no frames, the loop rests in a wait for events instead,
 * with the sound paused. Focus and minimising reach the application through the window events, and
 * these decide along with its own state which of the two happens.
 */
#include "Desktop/Program.h"

#include "Desktop/FramePacer.h"
#include "Desktop/InputEvents.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Core/Build.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Host/IDisk.h"
#include "Engine/Rendering/Frame.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Widgets/Sprite.h"

#include <SDL.h>

#include <cstdlib>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace Engine;

namespace Desktop {
namespace {

/// A signal that another thread receives does not end a wait for events, so the wait is broken off this often.
constexpr int SIGNAL_CHECK_MILLISECONDS = 200;

// Takes ownership of a path that SDL allocated, so that it is freed on return and on a throw
// alike. SDL reports failure with null.
std::filesystem::path TakeFolder(char* path, std::string_view purpose) {
    const std::unique_ptr<char, decltype(&SDL_free)> owned(path, SDL_free);
    if (!owned) {
        throw IOException("There is no {} folder: {}", purpose, SDL_GetError());
    }
    return owned.get();
}

/// Where SDL keeps a program's data for the company and the product. The application makes it, each folder lasting in
/// its parent. Where it cannot, as in a read-only home, the same path names the folder in what the game says, and the
/// game plays from memory.
std::filesystem::path DataFolderOf(const std::string& companyName, const std::string& productName) {
    // A variable that is set but empty counts as not set.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const std::filesystem::path base = dataHome && *dataHome ? std::filesystem::path(dataHome)
                                       : home                ? std::filesystem::path(home) / ".local/share"
                                                             : std::filesystem::path(".");
    return base / companyName / productName / "";
}

ApplicationSettings SettingsFor(const std::string& companyName, const std::string& productName) {
    return {
        .companyName = companyName,
        .productName = productName,
        .assetFolders = {TakeFolder(SDL_GetBasePath(), "program") / "assets"},
        .dataFolder = DataFolderOf(companyName, productName),
    };
}

} // namespace

// The limit holds only for arenas not yet made, hence the call before any thread starts.
void ShareOneHeap() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
#endif
}

// Members are built in the order of their declaration. The application is handed the machine, the
// HTTP client and the sound device, so these stand before it in the class and outlive it.
Program::Program(const std::string& companyName, const std::string& productName)
    : _window(productName),
      _application(SettingsFor(companyName, productName), {_machine, _http, _sound, Engine::IDisk::System()}) {
    if (IS_DEBUG_BUILD) {
        _console.emplace();
    }
    if (const auto icon = Resources::Current().GetFiles().Locate(WINDOW_ICON)) {
        _window.SetIcon(*icon);
    }
}

void Program::Run() {
    FramePacer pacer(FramePacer::Clock::now());
    // Events come before the check, so a request to quit ends the loop without another frame.
    for (HandleEvents(); !_quitRequested; HandleEvents()) {
        // The log has said why, and a window that shows nothing would wait for ever for somebody to close it.
        if (_application.HasFailed() && !Window::IsSeen()) {
            break;
        }
        if (!_application.WantsFrames()) {
            RestInBackground();
            // Starts afresh, or the whole rest would count as the time of one frame.
            pacer = FramePacer(FramePacer::Clock::now());
            continue;
        }
        _application.RunFrame(pacer.BeginFrame(FramePacer::Clock::now()));
        Draw();
        // With a rate of 0 the frame is due at once, and the sleep below returns immediately.
        const int rate = _application.PacesFrames() ? _application.TargetFrameRate() : 0;
        const auto due = pacer.EndFrame(FramePacer::Clock::now(), rate);
        // A piece that takes longer than the time left delays just this frame, since the pacer
        // does not make up for lost time.
        if (FramePacer::Clock::now() < due) {
            PrepareAhead();
        }
        std::this_thread::sleep_until(due);
    }
}

// The sound waits until the renderer has nothing more to prepare, so that both do not fall into
// one frame. Once the device has been tried, Open returns at once and can be called every time.
void Program::PrepareAhead() {
    if (!_renderer.PrepareWorld(_window.PixelSize())) {
        _sound.Open();
    }
}

void Program::HandleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        Handle(event);
    }
    _machine.Poll();
    // After the events, so that a new window size already holds for the coming frame.
    Screen::SetSize(_window.PixelSize());
}

void Program::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        _quitRequested = true;
    } else if (event.type == SDL_WINDOWEVENT) {
        Handle(event.window);
    } else if (_application.WantsFrames()) {
        FeedInput(event, _window.Size(), _window.PixelSize(), Input::Current());
    }
    if (_console) {
        _console->Handle(event, _window.Size());
    }
}

void Program::Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The window does not hear of keys let go while another has the focus, so they would stay
        // pressed.
        Input::Current().ReleaseAll();
        _application.SetFocused(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: _application.SetFocused(true); break;
    case SDL_WINDOWEVENT_MINIMIZED:
        Input::Current().ReleaseAll();
        _application.SetPaused(true);
        break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: _application.SetPaused(false); break;
    default: break;
    }
}

void Program::RestInBackground() {
    _sound.SetPaused(true);
    // Looked at again after each event or timeout, so a quit or a wish for frames ends the rest
    // within one waiting period.
    while (!_quitRequested && !_application.WantsFrames()) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, SIGNAL_CHECK_MILLISECONDS)) {
            Handle(event);
            // The desktop has lost the window's contents and wants them drawn again. HandleEvents
            // does not run here, so the size is set first.
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                Screen::SetSize(_window.PixelSize());
                Draw();
            }
        }
    }
    _sound.SetPaused(false);
}

void Program::Draw() {
    // A minimised window has nothing to show.
    if (_application.IsPaused()) {
        return;
    }
    DrawList& list = BuildDrawList();
    // Added after the game's own list is built, to lie on top of it.
    if (_console) {
        _console->Draw(list.screen);
    }
    _renderer.Draw(list);
    _window.Present();
}

} // namespace Desktop
