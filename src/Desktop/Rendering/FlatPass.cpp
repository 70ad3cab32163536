/*
 * Draws textured and tinted triangles with one shader, blended in the order of their batches. Draw
 * uploads the geometry of the whole list once, then binds a texture, sets the clip area and draws
 * a range of indices for each batch. The driver's copy of a texture is made at its first use and
 * compared by revision at each bind, so pixels changed without a new revision do not reach the
 * screen.
 */
#include "Desktop/Rendering/FlatPass.h"

#include <glm/common.hpp>

namespace Desktop {

using namespace Engine;

namespace {

constexpr const char* VERTEX = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 toClipSpace;
out vec2 place;
out vec4 tint;

void main() {
    place = uv;
    tint = color;
    gl_Position = toClipSpace * vec4(position, 1.0);
})";

constexpr const char* FRAGMENT = R"(
in vec2 place;
in vec4 tint;
uniform sampler2D image;
out vec4 pixel;

void main() {
    pixel = texture(image, place) * tint;
})";

void ClipTo(const std::optional<Rect>& area) {
    if (!area) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // Rounds the corners, not the size, so that areas sharing an edge meet without a gap: 10.4 to
    // 20.6 becomes 10 to 21, a width of 11. An area turned inside out becomes empty, since OpenGL
    // refuses negative sizes.
    const IntVec2 corner(glm::round(area->min));
    const IntVec2 size = glm::max(IntVec2(glm::round(area->max)) - corner, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
}

} // namespace

FlatPass::TextureCopy::TextureCopy(const Texture& texture) {
    const GLint wrap = texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glBindTexture(GL_TEXTURE_2D, _name);
    // The default filter expects mipmaps, and without them the texture would show black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void FlatPass::TextureCopy::Bind(const Texture& texture) {
    glBindTexture(GL_TEXTURE_2D, _name);
    if (_revision == texture.revision) {
        return;
    }
    const IntVec2 rows = texture.changedRows;
    const bool isFirstRevision = !_revision && texture.revision == 1;
    // The changed rows tell only of the latest revision. A copy at 4 can take them to reach 5, but
    // for 6 it needs all the pixels.
    if (rows.x < rows.y && (isFirstRevision || _revision == texture.revision - 1)) {
        if (isFirstRevision) {
            // Storage that the driver need not fill, since the rows outside the changed ones are never shown.
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.size.x, texture.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         nullptr);
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.x, texture.size.x, rows.y - rows.x, GL_RGBA, GL_UNSIGNED_BYTE,
                        &texture.pixels[std::size_t(rows.x) * texture.size.x]);
    } else {
        // The pixels may hold fewer rows than the size says: 8 pixels in a 4 by 4 texture are 2
        // rows, which are uploaded into storage made for 4. A width of 0 must not be divided by.
        const auto rowsHeld = GLsizei(texture.size.x > 0 ? texture.pixels.size() / std::size_t(texture.size.x) : 0);
        const bool holdsAll = rowsHeld >= texture.size.y;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.size.x, texture.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     holdsAll ? texture.pixels.data() : nullptr);
        if (!holdsAll && rowsHeld > 0) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.size.x, rowsHeld, GL_RGBA, GL_UNSIGNED_BYTE,
                            texture.pixels.data());
        }
    }
    _revision = texture.revision;
}

FlatPass::FlatPass()
    : _program(VERTEX, FRAGMENT),
      _geometry(sizeof(FlatVertex), {{3, GL_FLOAT, offsetof(FlatVertex, position)},
                                     {2, GL_FLOAT, offsetof(FlatVertex, uv)},
                                     {4, GL_UNSIGNED_BYTE, offsetof(FlatVertex, color)}}),
      _white(std::make_shared<Texture>(Texture{.size = {1, 1}, .pixels = {{255, 255, 255, 255}}})) {}

void FlatPass::Draw(const FlatList& list, const Mat4& toClipSpace) {
    // Before the early return, so that textures no longer in use are freed even when there is
    // nothing to draw.
    _textures.DropOrphans();
    if (list.batches.empty()) {
        return;
    }
    glEnable(GL_BLEND);
    // Expects colours already multiplied by their alpha: (0.5, 0, 0) at alpha 0.5 over white gives
    // (1, 0.5, 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _program.Use();
    _program.Set("toClipSpace", toClipSpace);
    _geometry.Upload(std::as_bytes(std::span(list.vertices)), list.indices, GL_STREAM_DRAW);

    for (const FlatBatch& batch : list.batches) {
        const auto& texture = batch.texture ? batch.texture : _white;
        _textures.Of(texture).Bind(*texture);
        ClipTo(batch.clip);
        _geometry.Draw(batch.firstIndex, batch.indexCount);
    }
    // The scissor test also limits clearing, so a clip left on would crop what is drawn next.
    ClipTo(std::nullopt);
}

} // namespace Desktop
