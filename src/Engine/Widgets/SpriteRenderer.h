#pragma once

#include "Engine/Scene/Rostered.h"
#include "Engine/Widgets/Painting/Painter.h"
#include "Engine/Widgets/Sprite.h"

namespace Engine {

/// Shows a sprite in the world, centred on its object and lying in the object's x-y plane.
class SpriteRenderer final : public Rostered<SpriteRenderer> {
public:
    static void Describe(Fields<SpriteRenderer>& fields);

    Ref<Sprite> GetSprite() const { return sprite; }
    void SetSprite(Ref<Sprite> value) { sprite = value; }

    /// Higher orders are drawn later; within one order, the nearer are.
    int SortOrder() const { return sortOrder; }

    void Paint(Painter& painter) const;

private:
    Ref<Sprite> sprite;
    Color color;
    Vec2 size{1};
    int sortOrder = 0;
};

} // namespace Engine
