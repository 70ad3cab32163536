/*
 * Flattens canvas hierarchies into a list of graphics from back to front and finds the one under a
 * pixel. Collect hands its state down by value, so what a canvas, alpha group or clip changes
 * reaches its own object and those below it, but no siblings. GraphicAt builds the same list as
 * CollectScreenGraphics and searches it from the end, where the front is.
 */
#include "Engine/Widgets/ShownGraphics.h"

#include "Engine/Widgets/AlphaGroup.h"
#include "Engine/Widgets/Canvas.h"

#include <glm/common.hpp>
#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include <algorithm>

namespace Engine {
namespace {

Rect ScreenBounds(const RectTransform& rect) {
    const Vec2 a = Canvas::ToScreen(rect.TransformPoint({rect.Area().min, 0}));
    const Vec2 b = Canvas::ToScreen(rect.TransformPoint({rect.Area().max, 0}));
    // Sorted again because a negative scale can swap the corners.
    return {glm::min(a, b), glm::max(a, b)};
}

bool Covers(const RectTransform& rect, Vec2 pixel) {
    const glm::mat2 axes(rect.WorldMatrix());
    // The pixel is taken back into the rectangle's own space, so turned and scaled rectangles are
    // tested exactly. A scale of zero has no inverse and covers nothing.
    return glm::determinant(axes) != 0 &&
           rect.Area().Contains(glm::inverse(axes) * (Canvas::FromScreen(pixel) - Vec2(rect.Position())));
}

void Collect(Transform& transform, ShownGraphic state, std::vector<ShownGraphic>& graphics) {
    const SceneObject& object = transform.GetSceneObject();
    const RectTransform* rect = AsRect(&transform);
    if (!rect || !object.IsActiveInHierarchy()) {
        return;
    }
    if (const Canvas* canvas = object.GetComponent<Canvas>()) {
        // A disabled canvas hides everything below it, whereas a disabled clip or graphic only
        // drops out itself.
        if (!canvas->IsEnabled()) {
            return;
        }
        const Raycaster* raycaster = object.GetComponent<Raycaster>();
        // Set anew at each canvas, not inherited: a nested canvas needs its own raycaster for its
        // graphics to be hit. The sort order does carry over unless the canvas has one.
        state.hasRaycaster = raycaster && raycaster->IsEnabled();
        state.sortOrder = canvas->SortOrder().value_or(state.sortOrder);
    }
    if (const AlphaGroup* group = object.GetComponent<AlphaGroup>()) {
        state.alpha *= group->Alpha();
        state.blocksRaycasts &= group->BlocksRaycasts();
    }
    if (const Clip* clip = object.GetComponent<Clip>(); clip && clip->IsEnabled()) {
        // Nested clips can only narrow the visible part.
        state.clip = state.clip ? Intersection(*state.clip, ScreenBounds(*rect)) : ScreenBounds(*rect);
    }
    if (Graphic* graphic = object.GetComponent<Graphic>(); graphic && graphic->IsEnabled()) {
        // Added before the children, so that they lie in front of it.
        graphics.emplace_back(state).graphic = graphic;
    }
    for (Transform* child : transform.Children()) {
        Collect(*child, state, graphics);
    }
}

} // namespace

void CollectGraphics(const Canvas& root, std::vector<ShownGraphic>& graphics) {
    Collect(root.GetTransform(), {}, graphics);
}

void SortGraphics(std::vector<ShownGraphic>& graphics) {
    // Nearly always in order already, and sorting allocates.
    if (!std::ranges::is_sorted(graphics, {}, &ShownGraphic::sortOrder)) {
        // Must be stable, as equal orders rely on the hierarchy: orders 0, 1, 0 become 0, 0, 1
        // with both zeros in their former sequence.
        std::ranges::stable_sort(graphics, {}, &ShownGraphic::sortOrder);
    }
}

void CollectScreenGraphics(std::vector<ShownGraphic>& graphics) {
    graphics.clear();
    for (const Canvas* canvas : Canvas::Enabled()) {
        // Nested canvases are reached from their root, so taking them here too would list their
        // graphics twice.
        if (!canvas->IsInWorldSpace() && canvas->IsRoot()) {
            CollectGraphics(*canvas, graphics);
        }
    }
    SortGraphics(graphics);
}

Graphic* GraphicAt(Vec2 pixel) {
    std::vector<ShownGraphic> graphics;
    CollectScreenGraphics(graphics);
    // A graphic that fails a test lets the pointer through to whatever lies behind it.
    const auto top = std::find_if(graphics.rbegin(), graphics.rend(), [pixel](const ShownGraphic& shown) {
        return shown.hasRaycaster && shown.blocksRaycasts && shown.graphic->IsRaycastTarget() &&
               (!shown.clip || shown.clip->Contains(pixel)) && Covers(shown.graphic->GetRectTransform(), pixel);
    });
    return top == graphics.rend() ? nullptr : top->graphic;
}

} // namespace Engine
