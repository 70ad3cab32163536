/*
 * Runs `GlRenderer` in an EGL context whose default framebuffer is a pbuffer, and turns what it
 * draws into images. `Context` owns the EGL objects and the renderer, and each `Draw` first fits
 * the pbuffer to the list's screen size. `Capture` reads the pixels back with the top row first
 * and the colours still weighed by their alpha, which `SavePng` undoes before writing.
 */
#include "Desktop/Rendering/OffscreenRenderer.h"

#include "Desktop/Rendering/GlRenderer.h"
#include "Engine/Core/Exceptions.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>

namespace Desktop {

using namespace Engine;

namespace {

// EGL reports the error of its latest call, so no other EGL call may come between the one that is
// checked and this.
void Require(bool succeeded) {
    if (!succeeded) {
        throw InvalidOperationException("Cannot draw offscreen with OpenGL ES 3: EGL error {:#x}", eglGetError());
    }
}

// EGL takes the colour sizes as minimums, so a config with 10 bits of red is offered too and has
// to be passed over.
EGLConfig ChooseConfig(EGLDisplay display) {
    const std::array wanted{EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RED_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_NONE};
    std::array<EGLConfig, 256> configs{};
    EGLint count = 0;
    Require(eglChooseConfig(display, wanted.data(), configs.data(), configs.size(), &count));

    // Deeper colours are listed first, and samples resolve only into their own format.
    const auto found = std::find_if(configs.begin(), configs.begin() + count, [&](EGLConfig config) {
        EGLint bits = 0;
        return eglGetConfigAttrib(display, config, EGL_RED_SIZE, &bits) && bits == 8;
    });
    // With no configs at all the range is empty and its end is its beginning, so that throws here
    // as well.
    Require(found != configs.begin() + count);
    return *found;
}

// Red 64 at alpha 128 becomes 64 * 255 / 128 = 127. The cap holds a colour that exceeds its alpha,
// and a pixel of alpha 0 is returned before anything is divided by it.
Pixel WithStraightAlpha(Pixel pixel) {
    const auto divide = [&](int channel) { return std::uint8_t(std::min(channel * 255 / pixel.a, 255)); };
    return pixel.a == 0 ? pixel : Pixel{divide(pixel.r), divide(pixel.g), divide(pixel.b), pixel.a};
}

} // namespace

struct OffscreenRenderer::Context {
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    EGLConfig config = nullptr;
    EGLContext context = EGL_NO_CONTEXT;
    EGLSurface surface = EGL_NO_SURFACE;
    IntVec2 size{0};
    std::optional<GlRenderer> renderer;

    // The display is the whole process's, and stays open for the next renderer.
    ~Context() {
        // The renderer deletes its OpenGL objects, which needs the context to be current still.
        renderer.reset();
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroySurface(display, surface);
        eglDestroyContext(display, context);
    }

    // The `Context` is fully constructed by now, so if a step throws, its destructor still
    // releases what was opened.
    void Open() {
        Require(eglInitialize(display, nullptr, nullptr));
        config = ChooseConfig(display);
        const std::array version{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        context = eglCreateContext(display, config, EGL_NO_CONTEXT, version.data());
        // `GlRenderer` queries the driver as it is built, so the context must be current first.
        // The size starts at 0, so 1 by 1 counts as a change.
        Resize({1, 1});
        renderer.emplace();
    }

    void Resize(IntVec2 newSize) {
        if (newSize == size) {
            return;
        }
        size = newSize;
        // A pbuffer cannot change its size. The old one is still current, so EGL frees it only
        // when the new one takes its place below.
        eglDestroySurface(display, surface);
        const std::array extent{EGL_WIDTH, size.x, EGL_HEIGHT, size.y, EGL_NONE};
        surface = eglCreatePbufferSurface(display, config, extent.data());
        Require(eglMakeCurrent(display, surface, surface, context));
    }
};

OffscreenRenderer::OffscreenRenderer() : _context(std::make_unique<Context>()) {
    _context->Open();
}

OffscreenRenderer::~OffscreenRenderer() = default;

void OffscreenRenderer::Draw(const DrawList& list) {
    _context->Resize(list.screenSize);
    _context->renderer->Draw(list);
    glFinish();
}

Texture OffscreenRenderer::Capture(const DrawList& list) {
    Draw(list);
    const IntVec2 size = list.screenSize;
    Texture image{.size = size, .pixels = std::vector<Pixel>(std::size_t(size.x) * size.y)};
    // OpenGL counts rows from the bottom: in an image 4 high, row 0 is read from y = 3.
    for (int row = 0; row < size.y; ++row) {
        glReadPixels(0, size.y - 1 - row, size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     &image.pixels[std::size_t(row) * size.x]);
    }
    return image;
}

void SavePng(const Texture& image, const std::filesystem::path& file) {
    // The surface borrows these pixels without copying them, so they are declared first and
    // outlive it.
    std::vector<Pixel> pixels(image.pixels.size());
    std::ranges::transform(image.pixels, pixels.begin(), WithStraightAlpha);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), image.size.x, image.size.y, 32, image.size.x * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);

    std::error_code reportedBySaving;
    // An error is let pass here, as a bare file name has no folder to create. If a folder is
    // really missing, the save below fails.
    std::filesystem::create_directories(file.parent_path(), reportedBySaving);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw IOException("Cannot write {}: {}", file.string(), SDL_GetError());
    }
}

} // namespace Desktop
