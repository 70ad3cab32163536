#pragma once

#include "Engine/Widgets/Graphic.h"
#include "Engine/Widgets/Sprite.h"

namespace Engine {

/// Fills its rectangle with a sprite, or with its plain colour if it has none.
class Image final : public Graphic {
public:
    enum class Side { Left, Right, Bottom, Top };

    Image() : Graphic(true) {}
    static void Describe(Fields<Image>& fields);

    Ref<Sprite> GetSprite() const { return sprite; }
    void SetSprite(Ref<Sprite> value) { sprite = value; }

    /// The share of it that is shown, from 0 to 1. What is not a number counts as 0.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);

    /// Scrolls a sprite that has no border, by shares of its size.
    Vec2 TextureOffset() const { return textureOffset; }
    void SetTextureOffset(Vec2 value) { textureOffset = value; }

    void Paint(Painter& painter) override;

private:
    Rect ShownArea() const;
    Rect FilledPart(Rect area) const;
    void AddSprite(Painter& painter, Quads& quads, Rect area) const;

    Ref<Sprite> sprite;
    bool preserveAspect = false;
    /// The size of a sliced sprite's corners. They shrink further where the rectangle has no room for them.
    float borderScale = 1;
    float fillAmount = 1;
    Side fillFrom = Side::Left;
    Vec2 textureOffset{0};
};

} // namespace Engine
