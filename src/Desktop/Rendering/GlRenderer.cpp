#include "Desktop/Rendering/GlRenderer.h"

#include "Desktop/Rendering/FlatPass.h"
#include "Desktop/Rendering/MeshPass.h"
#include "Desktop/Rendering/ShadowPass.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Desktop {

using namespace Engine;

namespace {

/// Samples resolve only into a buffer of their own format, and a window's may have no alpha.
GLenum DefaultFramebufferFormat() {
    GLint alphaBits = 0;
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    return alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
}

/// The multisampled colour and depth that the world is drawn into.
class WorldBuffer {
public:
    void Bind(IntVec2 size) {
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        if (size != _size) {
            _size = size;
            Attach(_color, _colorFormat, GL_COLOR_ATTACHMENT0);
            Attach(_depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
        }
    }

    /// Averages the samples into the default framebuffer, and leaves that bound.
    void Resolve() const {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

private:
    /// Every OpenGL ES 3 driver offers this many.
    static constexpr GLsizei SAMPLES = 4;

    void Attach(GLuint buffer, GLenum format, GLenum role) const {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, SAMPLES, format, _size.x, _size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, role, GL_RENDERBUFFER, buffer);
    }

    GLenum _colorFormat = DefaultFramebufferFormat();
    GlFramebuffer _framebuffer;
    GlRenderbuffer _color;
    GlRenderbuffer _depth;
    IntVec2 _size{0};
};

} // namespace

struct GlRenderer::Passes {
    WorldBuffer buffer;
    MeshPass meshes;
    ShadowPass shadows;
    FlatPass flats;

    void DrawWorld(const DrawList& list) {
        buffer.Bind(list.screenSize);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        meshes.Draw(list);
        glDepthMask(GL_FALSE);
        shadows.Draw(list);
        flats.Draw(list.world, list.viewpoint.viewProjection);
        glDisable(GL_DEPTH_TEST);
        buffer.Resolve();
    }
};

GlRenderer::GlRenderer() : _passes(std::make_unique<Passes>()) {}

GlRenderer::~GlRenderer() = default;

void GlRenderer::Draw(const DrawList& list) {
    const IntVec2 size = list.screenSize;
    if (size.x <= 0 || size.y <= 0) {
        return;
    }
    glViewport(0, 0, size.x, size.y);
    glClearColor(list.background.r, list.background.g, list.background.b, list.background.a);
    if (list.meshes.empty() && list.world.batches.empty()) {
        glClear(GL_COLOR_BUFFER_BIT);
    } else {
        _passes->DrawWorld(list);
    }
    _passes->flats.Draw(list.screen, glm::ortho(0.0f, float(size.x), 0.0f, float(size.y), -1e4f, 1e4f));
}

} // namespace Desktop
