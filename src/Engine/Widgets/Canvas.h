#pragma once

#include "Engine/Scene/Rostered.h"
#include "Engine/Widgets/Widget.h"

namespace Engine {

/// Shows the widgets on and below its object, later siblings on top, and hides them while it is disabled.
///
/// A screen canvas covers the window and is at least `REFERENCE_SIZE` units large whatever the window's shape. The
/// world positions of its widgets are in those units, from the middle of the screen. A canvas in world space is as
/// large as its rectangle. A canvas inside another is of the outer one's kind.
class Canvas final : public Rostered<Canvas> {
public:
    static constexpr Vec2 REFERENCE_SIZE{1080, 1920};

    static void Describe(Fields<Canvas>& fields);

    /// Pixels for each unit of a screen canvas.
    static float ScreenScale();
    static Vec2 ToScreen(Vec2 worldPosition);
    static Vec2 FromScreen(Vec2 pixel);

    /// Fits the screen canvases to the window and lays out all widgets.
    static void LayOutAll();

    bool IsRoot() const;
    bool IsInWorldSpace() const { return worldSpace; }

    /// Higher orders are drawn later and get the pointer first. Without one, it has that of the canvas around it.
    std::optional<int> SortOrder() const { return sortOrder; }
    void SetSortOrder(int value) { sortOrder = value; }

private:
    void OnEnable() override;
    void FitToScreen();

    bool worldSpace = false;
    std::optional<int> sortOrder;
};

/// Lets the pointer reach the widgets of the screen canvas on its object.
class Raycaster final : public Behaviour {};

/// Hides whatever reaches out of its rectangle from the eye and from the pointer. For screen canvases.
class Clip final : public Widget {};

} // namespace Engine
