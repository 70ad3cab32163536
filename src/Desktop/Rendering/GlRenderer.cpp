#include "Desktop/Rendering/GlRenderer.h"

#include "Desktop/Rendering/FlatPass.h"
#include "Desktop/Rendering/MeshPass.h"
#include "Desktop/Rendering/ShadowPass.h"

#include <GLES3/gl31.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <array>
#include <optional>

namespace Desktop {

using namespace Engine;

namespace {

/// Samples resolve only into a buffer of their own format, and a window's may have no alpha.
GLenum DefaultFramebufferFormat() {
    GLint alphaBits = 0;
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    return alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
}

/// Whether shaders can read the samples of a texture, as from OpenGL ES 3.1 on.
bool CanFetchSamples() {
    GLint major = 0;
    GLint minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    return major > 3 || (major == 3 && minor >= 1);
}

constexpr const char* RESOLVE_VERTEX = R"(
void main() {
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0);
})";

constexpr const char* RESOLVE_FRAGMENT = R"(
uniform highp sampler2DMS samples;
out vec4 pixel;

void main() {
    ivec2 place = ivec2(gl_FragCoord.xy);
    pixel = (texelFetch(samples, place, 0) + texelFetch(samples, place, 1) + texelFetch(samples, place, 2) +
             texelFetch(samples, place, 3)) / 4.0;
})";

/// Averages the samples of a multisampled texture into the framebuffer that is bound.
struct Resolver {
    GlProgram program{RESOLVE_VERTEX, RESOLVE_FRAGMENT, 310};
    GlVertexArray triangle;
    /// Storage of a fixed size, so made anew for each size.
    std::optional<GlTexture> samples;
};

/// The multisampled colour and depth that the world is drawn into.
///
/// Where it can, it averages the samples with a program of its own. A software rasteriser builds its own program for
/// a blit that resolves samples afresh in every process, and on the first frame that took longer than the whole
/// world, while ours comes from the driver's shader cache.
class WorldBuffer {
public:
    WorldBuffer() {
        if (CanFetchSamples()) {
            _resolver.emplace();
        }
    }

    void Bind(IntVec2 size) {
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        if (size != _size) {
            _size = size;
            AttachColor();
            Attach(_depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
        }
    }

    /// Averages the samples into the default framebuffer, and leaves that bound.
    void Resolve() const {
        if (!_resolver) {
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
            glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            return;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDisable(GL_BLEND);
        _resolver->program.Use();
        glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, *_resolver->samples);
        glBindVertexArray(_resolver->triangle);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }

private:
    /// Every OpenGL ES 3 driver offers this many, and the resolving shader reads this many.
    static constexpr GLsizei SAMPLES = 4;

    void AttachColor() {
        if (!_resolver) {
            Attach(_color, _colorFormat, GL_COLOR_ATTACHMENT0);
            return;
        }
        const GLuint texture = _resolver->samples.emplace();
        glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, texture);
        glTexStorage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, SAMPLES, _colorFormat, _size.x, _size.y, GL_TRUE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D_MULTISAMPLE, texture, 0);
    }

    void Attach(GLuint buffer, GLenum format, GLenum role) const {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, SAMPLES, format, _size.x, _size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, role, GL_RENDERBUFFER, buffer);
    }

    GLenum _colorFormat = DefaultFramebufferFormat();
    GlFramebuffer _framebuffer;
    GlRenderbuffer _color;
    GlRenderbuffer _depth;
    std::optional<Resolver> _resolver;
    IntVec2 _size{0};
};

/// A world with a little of each thing that the passes draw, seen from above: a plain and an outlined triangle, a
/// ground shadow and a world sprite. A software rasteriser builds its code for each way of drawing when it is
/// first used, which drawing this once does ahead of the first real world.
DrawList RehearsalWorld(IntVec2 size) {
    const auto triangle = std::make_shared<const Mesh>(Mesh{
        .vertices = {{.position = {-1, 0, -1}, .normal = {0, 1, 0}, .color = {255, 255, 255, 255}},
                     {.position = {0, 0, 1}, .normal = {0, 1, 0}, .color = {255, 255, 255, 255}},
                     {.position = {1, 0, -1}, .normal = {0, 1, 0}, .color = {255, 255, 255, 255}}},
        .indices = {0, 1, 2},
    });
    DrawList list;
    list.screenSize = size;
    list.viewpoint.position = {0, 5, -5};
    list.viewpoint.viewProjection = glm::perspective(0.8f, float(size.x) / float(size.y), 0.1f, 20.0f) *
                                    glm::lookAt(list.viewpoint.position, Vec3(0), UP);
    list.bones = {Mat4(1)};
    list.meshes = {{.mesh = triangle}, {.mesh = triangle, .outlineWidth = 1, .outlineColor = {1, 1, 1}}};
    list.shadows = {{}};
    const std::array<Vec3, 3> corners{Vec3(-1, 1, 0), Vec3(0, 2, 0), Vec3(1, 1, 0)};
    list.world.AddFan(corners, {1, 1, 1});
    return list;
}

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

bool GlRenderer::PrepareWorld(IntVec2 size) {
    if (_worldPreparation == WorldPreparation::Done || size.x <= 0 || size.y <= 0) {
        return false;
    }
    // Drawn where nobody sees it, since the next frame draws over the whole window.
    glViewport(0, 0, size.x, size.y);
    if (_worldPreparation == WorldPreparation::Buffer) {
        _passes->buffer.Bind(size);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        _passes->buffer.Resolve();
        _worldPreparation = WorldPreparation::Drawing;
    } else {
        _passes->DrawWorld(RehearsalWorld(size));
        _worldPreparation = WorldPreparation::Done;
    }
    glFinish();
    return true;
}

} // namespace Desktop
