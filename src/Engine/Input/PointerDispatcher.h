#pragma once

#include "Engine/Input/PointerEvent.h"
#include "Engine/Scene/SceneObject.h"

#include <map>

namespace Engine {

/// Turns what the pointers do into events for the objects under them.
class PointerDispatcher {
public:
    /// The top widget at a screen position, or else the nearest collider there, or null.
    static SceneObject* ObjectAt(Vec2 position);

    void Dispatch(std::span<const PointerAction> actions);

private:
    struct Pointer {
        PointerEvent event;
        /// The object under the pointer and its ancestors.
        std::vector<Ref<SceneObject>> hovered;
        Ref<SceneObject> pressed;
        std::vector<Ref<IPointerUpHandler>> awaitingUp;
        Ref<SceneObject> dragTarget;
        std::vector<Ref<IDragHandler>> dragging;
    };

    void Dispatch(const PointerAction& action);
    static void Hover(Pointer& pointer, SceneObject* hit);
    static void Press(Pointer& pointer, SceneObject* hit);
    static void Drag(Pointer& pointer);
    static void Release(Pointer& pointer, SceneObject* hit);

    std::map<PointerId, Pointer> _pointers;
};

} // namespace Engine
