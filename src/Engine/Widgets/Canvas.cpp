/*
 * Fits root canvases to the screen, lays them out, and converts between pixels and canvas units.
 * Both conversions share one scale and put the origin at the screen's centre.
 */
#include "Engine/Widgets/Canvas.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Widgets/RectTransform.h"

namespace Engine {

REGISTER_TYPE(Canvas, Behaviour);
REGISTER_TYPE(Raycaster, Behaviour);
REGISTER_TYPE(Clip, Widget);

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Needs<RectTransform>();
    fields.Add("worldSpace", &Canvas::worldSpace);
    fields.Add("sortOrder", &Canvas::sortOrder);
}

float Canvas::ScreenScale() {
    const Vec2 scale = Vec2(Screen::Size()) / REFERENCE_SIZE;
    // The smaller ratio lets the whole reference area fit: ratios of 2 and 1.5 give 1.5, with
    // width to spare.
    return std::min(scale.x, scale.y);
}

Vec2 Canvas::ToScreen(Vec2 worldPosition) {
    // At scale 2 on 800 by 600 pixels, (10, 0) lands on (420, 300).
    return worldPosition * ScreenScale() + Vec2(Screen::Size()) / 2.0f;
}

Vec2 Canvas::FromScreen(Vec2 pixel) {
    return (pixel - Vec2(Screen::Size()) / 2.0f) / ScreenScale();
}

void Canvas::LayOutAll() {
    for (Canvas* canvas : Enabled()) {
        if (canvas->IsRoot()) {
            canvas->FitToScreen();
            // Guarded one by one, so that a failing layout does not keep the other canvases from
            // theirs.
            Log::Guarded([&] { RebuildLayout(canvas->GetTransform()); });
        }
    }
}

bool Canvas::IsRoot() const {
    const Transform* parent = GetTransform().Parent();
    // The search starts at the parent, or the canvas would find itself.
    return !parent || !parent->GetSceneObject().GetComponentInParent<Canvas>();
}

void Canvas::OnEnable() {
    // Asked first, so that a canvas without a rectangle fails once and is never listed.
    RequireComponent<RectTransform>();
    Rostered::OnEnable();
    if (IsRoot()) {
        FitToScreen();
    }
}

void Canvas::FitToScreen() {
    if (!worldSpace) {
        RequireComponent<RectTransform>().SetSlot(Rect{FromScreen({0, 0}), FromScreen(Screen::Size())});
    }
}

} // namespace Engine
