/*
 * Paints one tinted sprite quad on the canvas for each living particle of the system on the same
 * object, and nothing if the system or the sprite is missing.
 */
#include "Engine/Particles/ParticleGraphic.h"

#include "Engine/Core/Fields.h"
#include "Engine/Particles/ParticleSystem.h"

namespace Engine {

REGISTER_TYPE(ParticleGraphic, Graphic);

void ParticleGraphic::Describe(Fields<ParticleGraphic>& fields) {
    fields.Add("sprite", &ParticleGraphic::sprite);
}

void ParticleGraphic::Paint(Painter& painter) {
    const auto* system = GetComponent<ParticleSystem>();
    if (!system || !sprite) {
        return;
    }
    system->ForEachSpeck([&](const Burst& burst, const Speck& speck) {
        // Rasterised for the diameter of the largest size that the burst can draw, before growth.
        const Atlas::Entry* picture =
            sprite->Rasterised(painter.GetAtlas(), Vec2(2 * burst.size.y * painter.PixelsPerUnit()));
        if (!picture) {
            return;
        }
        Quads& quads = painter.NewQuads();
        quads.push_back({{Vec2(-1), Vec2(1)}, picture->uv, picture->page, speck.color});
        // The quad reaches from -1 to 1, so scaling by the radius gives the full width.
        painter.Draw(quads, PoseMatrix({speck.position.x, speck.position.z, 0}, EulerRotation({0, 0, speck.degrees}),
                                       Vec3(speck.radius)));
    });
}

} // namespace Engine
