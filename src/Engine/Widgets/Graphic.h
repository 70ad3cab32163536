#pragma once

#include "Engine/Widgets/Painting/Painter.h"
#include "Engine/Widgets/Widget.h"

namespace Engine {

/// A widget that is seen, and that the pointer can land on.
class Graphic : public Widget {
public:
    static void Describe(Fields<Graphic>& fields);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    /// Multiplies the colour. It belongs to the selectable that shows its state on this graphic.
    void SetTint(Color tint) { _tint = tint; }

    /// Whether its rectangle catches the pointer, however clear it is.
    bool IsRaycastTarget() const { return raycastTarget; }

    virtual void Paint(Painter& painter) = 0;

protected:
    explicit Graphic(bool catchesPointer) : raycastTarget(catchesPointer) {}

    Color ShownColor() const;
    /// Draws the quads over their shadow, if the object has one.
    void DrawWithShadow(Painter& painter, Quads& quads) const;

private:
    Color color;
    bool raycastTarget;
    Color _tint;
};

/// Draws the graphic on its object once more, behind it and shifted.
class Shadow final : public Behaviour {
public:
    static void Describe(Fields<Shadow>& fields);

    Color GetColor() const { return color; }
    Vec2 Distance() const { return distance; }
    void SetDistance(Vec2 value) { distance = value; }

private:
    Color color{0, 0, 0, 0.5f};
    Vec2 distance{0, -4};
};

} // namespace Engine
