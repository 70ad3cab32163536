/*
 * Draws a sprite as a single quad, with as many pixels as its size covers on the screen, and draws
 * nothing while there is no entry for it.
 */
#include "Engine/Widgets/SpriteRenderer.h"

#include "Engine/Core/Fields.h"

namespace Engine {

REGISTER_TYPE(SpriteRenderer, Behaviour);

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Add("sprite", &SpriteRenderer::sprite);
    fields.Add("color", &SpriteRenderer::color);
    fields.Add("size", &SpriteRenderer::size);
    fields.Add("sortOrder", &SpriteRenderer::sortOrder);
}

void SpriteRenderer::Paint(Painter& painter) const {
    const Atlas::Entry* entry =
        sprite ? sprite->Rasterised(painter.GetAtlas(), size * painter.PixelsPerUnit()) : nullptr;
    if (!entry) {
        return;
    }
    Quads& quads = painter.NewQuads();
    // A size of 2 by 1 spans from (-1, -0.5) to (1, 0.5).
    quads.push_back({{-size / 2.0f, size / 2.0f}, entry->uv, entry->page, color});
    painter.Draw(quads);
}

} // namespace Engine
