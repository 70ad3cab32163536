/*
 * Paints a rectangle as quads: a plain one from the atlas's white pixel, a whole sprite, or a
 * sliced one if the sprite has a border. Paint settles the area first, snapped to pixels, then
 * builds the quads over all of it, and only then crops them to the filled share. The shadow comes
 * last, so it is cropped as well.
 */
#include "Engine/Widgets/Image.h"

#include "Engine/Core/Fields.h"

namespace Engine {

REGISTER_TYPE(Image, Graphic);

void Image::Describe(Fields<Image>& fields) {
    fields.Add("sprite", &Image::sprite);
    fields.Add("preserveAspect", &Image::preserveAspect);
    fields.Add("borderScale", &Image::borderScale);
    fields.Add("fillAmount", &Image::fillAmount);
    fields.Add("fillFrom", &Image::fillFrom);
    fields.Add("textureOffset", &Image::textureOffset);
}

void Image::SetFillAmount(float value) {
    // The comparison is false for NaN, which std::min alone could let through.
    fillAmount = value > 0 ? std::min(value, 1.0f) : 0;
}

void Image::Paint(Painter& painter) {
    const Rect exact = ShownArea();
    const Rect area{painter.Snap(exact.min), painter.Snap(exact.max)};
    if (area.Size().x <= 0 || area.Size().y <= 0 || ShownColor().a <= 0) {
        return;
    }
    Quads& quads = painter.NewQuads();
    if (sprite) {
        AddSprite(painter, quads, area);
    } else {
        const Atlas::Entry& white = painter.GetAtlas().White();
        quads.push_back({area, white.uv, white.page, ShownColor()});
    }
    if (fillAmount < 1) {
        Crop(quads, FilledPart(area));
    }
    DrawWithShadow(painter, quads);
}

Rect Image::ShownArea() const {
    const Rect area = GetRectTransform().Area();
    if (!preserveAspect || !sprite) {
        return area;
    }
    // The smaller scale wins: a 100 x 50 sprite in a 200 x 200 area has scales 2 and 4, and is
    // shown 200 x 100 in the middle.
    const Vec2 scale = area.Size() / sprite->Size();
    const Vec2 half = sprite->Size() * std::min(scale.x, scale.y) / 2.0f;
    return {area.Centre() - half, area.Centre() + half};
}

Rect Image::FilledPart(Rect area) const {
    // The empty part is cut from the side opposite to fillFrom: at 0.25 from the left, an area 200
    // wide loses 150 on its right.
    const Vec2 empty = area.Size() * (1 - fillAmount);
    return Inset(area, {.left = fillFrom == Side::Right ? empty.x : 0,
                        .top = fillFrom == Side::Bottom ? empty.y : 0,
                        .right = fillFrom == Side::Left ? empty.x : 0,
                        .bottom = fillFrom == Side::Top ? empty.y : 0});
}

void Image::AddSprite(Painter& painter, Quads& quads, Rect area) const {
    const auto quadWithPixelsFor = [&](Vec2 size) -> std::optional<Quad> {
        const Atlas::Entry* entry = sprite->Rasterised(painter.GetAtlas(), size * painter.PixelsPerUnit());
        return entry ? std::optional(Quad{area, entry->uv, entry->page, ShownColor()}) : std::nullopt;
    };
    const Insets border = sprite->Border();
    if (border == Insets()) {
        if (const auto quad = quadWithPixelsFor(area.Size())) {
            AddShifted(quads, *quad, textureOffset);
        }
        return;
    }
    const Vec2 corners = border.Total();
    float scale = borderScale;
    // One scale serves both axes, so corners keep their proportions. Borders of 40 in total on
    // each axis, in an area of 30 x 100, bring a scale of 1 down to 0.75. An axis without borders
    // never divides, as the area is larger than 0.
    for (const int axis : {0, 1}) {
        if (corners[axis] * scale > area.Size()[axis]) {
            scale = area.Size()[axis] / corners[axis];
        }
    }
    if (const auto quad = quadWithPixelsFor(sprite->Size() * scale)) {
        AddSliced(quads, *quad, border.Scaled(Vec2(scale)), border.Scaled(1.0f / sprite->Size()));
    }
}

} // namespace Engine
