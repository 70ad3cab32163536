/*
 * Gives graphics their tinted colour and hands their quads to the painter, doubled into a shadow
 * first if the object has an enabled Shadow.
 */
#include "Engine/Widgets/Graphic.h"

#include "Engine/Core/Fields.h"
#include "Engine/Widgets/RectTransform.h"

namespace Engine {

REGISTER_TYPE(Graphic, Widget);
REGISTER_TYPE(Shadow, Behaviour);

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Needs<RectTransform>();
    fields.Add("color", &Graphic::color);
    fields.Add("raycastTarget", &Graphic::raycastTarget);
}

Color Graphic::ShownColor() const {
    return {color.r * _tint.r, color.g * _tint.g, color.b * _tint.b, color.a * _tint.a};
}

void Graphic::DrawWithShadow(Painter& painter, Quads& quads) const {
    if (const Shadow* shadow = GetComponent<Shadow>(); shadow && shadow->IsEnabled()) {
        const Vec2 shift = painter.Snap(shadow->Distance());
        const Color shade = shadow->GetColor();
        // The count is fixed before the list grows. Quads A, B become shade A, shade B, A, B, so
        // no shadow covers the graphic.
        const std::size_t count = quads.size();
        for (std::size_t i = 0; i < count; ++i) {
            quads.push_back(Quad(quads[i]));
            quads[i].area = {quads[i].area.min + shift, quads[i].area.max + shift};
            // At the default shade of 0.5, a quad of alpha 0.8 casts 0.4, so the shadow fades with
            // its graphic.
            quads[i].color = {shade.r, shade.g, shade.b, shade.a * quads[i].color.a};
        }
    }
    painter.Draw(quads);
}

void Shadow::Describe(Fields<Shadow>& fields) {
    fields.Add("color", &Shadow::color);
    fields.Add("distance", &Shadow::distance);
}

} // namespace Engine
