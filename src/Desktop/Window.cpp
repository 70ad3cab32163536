#include "Desktop/Window.h"

#include "Desktop/MutedStandardError.h"
#include "Engine/Assets/AssetFiles.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Widgets/Painting/Picture.h"

#include <SDL.h>
#include <pthread.h>
#include <sys/prctl.h>

#include <algorithm>
#include <cmath>
#include <csignal>

using namespace Engine;

namespace Desktop {
namespace {

constexpr IntVec2 PREFERRED_SIZE{540, 960};
constexpr IntVec2 MINIMUM_SIZE{180, 180};

/// Left free for the title bar, on a display that is too small for the preferred size.
constexpr int FRAME_ALLOWANCE = 48;

/// More than any desktop shows of an icon. The display refuses one that is much larger, and ends the program for it.
constexpr float LARGEST_ICON_SIDE = 256;

int IconWidth(Vec2 size) {
    return static_cast<int>(std::round(size.x * std::min(1.0f, LARGEST_ICON_SIDE / std::max(size.x, size.y))));
}

IntVec2 OpeningSize() {
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(0, &room) != 0 || (room.w >= PREFERRED_SIZE.x && room.h >= PREFERRED_SIZE.y)) {
        return PREFERRED_SIZE;
    }
    const int height = std::min(room.h - FRAME_ALLOWANCE, room.w * PREFERRED_SIZE.y / PREFERRED_SIZE.x);
    return {height * PREFERRED_SIZE.x / PREFERRED_SIZE.y, height};
}

SDL_Window* OpenWindow(const std::string& title) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // The renderer has a multisampled buffer with depth of its own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const IntVec2 size = OpeningSize();
    SDL_Window* const window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        throw InvalidOperationException("Cannot open a window for OpenGL ES 3: {}", SDL_GetError());
    }
    return window;
}

bool ShowsNothing(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy";
}

/// SDL's last resort is a driver that shows nothing, which is right only for someone who has asked for it.
bool HasFallenBackToNoDisplay() {
    return ShowsNothing(SDL_GetCurrentVideoDriver()) && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

} // namespace

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL turns SIGINT and SIGTERM into a quit event, but not a SIGINT that a script starts the program with ignored.
    std::signal(SIGINT, SIG_DFL);

    const MutedStandardError muted;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || HasFallenBackToNoDisplay()) {
        SDL_Quit();
        throw InvalidOperationException("There is no display to open a window on.");
    }
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const std::string& title)
    : _window(OpenWindow(title), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext) {
    if (!_context) {
        throw InvalidOperationException("The graphics driver has no OpenGL ES 3: {}", SDL_GetError());
    }
    SDL_SetWindowMinimumSize(_window.get(), MINIMUM_SIZE.x, MINIMUM_SIZE.y);
    SDL_GL_SetSwapInterval(1);
}

IntVec2 Window::Size() const {
    IntVec2 size{0};
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return size;
}

IntVec2 Window::PixelSize() const {
    IntVec2 size{0};
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return size;
}

void Window::SetIcon(const std::filesystem::path& image) {
    Bitmap bitmap;
    try {
        const Picture picture(Files::ReadRegular(image, MOST_MEDIA_BYTES));
        bitmap = picture.Rasterise(IconWidth(picture.Size()));
    } catch (const std::exception& failure) {
        Log::Warning("The window has no icon: {}: {}", image.string(), failure.what());
        return;
    }
    // The desktop takes colours that are not weighed by their cover.
    for (Pixel& pixel : bitmap.pixels) {
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = pixel.a ? static_cast<std::uint8_t>(std::min(255, *channel * 255 / pixel.a)) : 0;
        }
    }
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(
        SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.size.x, bitmap.size.y, 32, bitmap.size.x * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!icon) {
        Log::Warning("The window has no icon: {}", SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(_window.get(), icon.get());
}

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
}

bool Window::IsSeen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && !ShowsNothing(driver);
}

bool ShowMessageWindow(const std::string& title, const std::string& message) {
    // Without SDL's handlers, a request to end the process ends it while the message waits.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    bool hasDisplay = false;
    {
        const MutedStandardError muted;
        hasDisplay = SDL_Init(SDL_INIT_VIDEO) == 0;
    }
    // Not even on a driver that was asked for: a message that nobody can see would wait for ever.
    const std::string_view driver = hasDisplay ? SDL_GetCurrentVideoDriver() : "";
    // SDL shows it from a child process, which would leave it on the screen after the game was ended otherwise.
    pthread_atfork(nullptr, nullptr, [] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    const bool isShown = hasDisplay && !ShowsNothing(driver) &&
                         SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
    SDL_Quit();
    return isShown;
}

} // namespace Desktop
