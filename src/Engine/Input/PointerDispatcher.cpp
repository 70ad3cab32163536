/*
 * Turns each frame's pointer actions into callbacks on scene objects. `Dispatch` finds the object
 * under the pointer, updates what is hovered, and then handles the press, move, release or scroll.
 * A `Pointer` record carries the state between actions: the pressed object, the handlers owed an
 * up event, the possible drag target and the handlers being dragged. Callbacks may destroy objects
 * or change the scene, so handlers are held as `Ref` and state is taken out of the record before
 * the calls that use it.
 */
#include "Engine/Input/PointerDispatcher.h"

#include "Engine/Core/Log.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Input/PointerRaycaster.h"
#include "Engine/Widgets/Canvas.h"
#include "Engine/Widgets/ShownGraphics.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

/// How far a press must travel to become a drag, in canvas units.
constexpr float DRAG_THRESHOLD = 20;

// Gives the handlers that may receive an event now: none on an inactive object, and no disabled
// behaviours. A handler that is not a `Behaviour` has no such switch and is kept.
template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const SceneObject* object) {
    std::vector<Ref<Handler>> handlers;
    if (!object || !object->IsActiveInHierarchy()) {
        return handlers;
    }
    for (Handler* handler : object->GetComponents<Handler>()) {
        if (const auto* behaviour = dynamic_cast<Behaviour*>(handler); !behaviour || behaviour->IsActiveAndEnabled()) {
            handlers.emplace_back(handler);
        }
    }
    if constexpr (std::is_same_v<Handler, IDragHandler>) {
        // One that refuses drags is dropped here, so the search for a drag or scroll target goes
        // past it to an ancestor.
        std::erase_if(handlers, [](const Ref<IDragHandler>& handler) { return !handler->TakesDrags(); });
    }
    return handlers;
}

SceneObject* ParentOf(const SceneObject& object) {
    const Transform* parent = object.GetTransform().Parent();
    return parent ? &parent->GetSceneObject() : nullptr;
}

// Climbs from the object itself until one has at least one of the given handlers; null if none
// has.
template <class... Handlers>
SceneObject* NearestWith(SceneObject* object) {
    while (object && (HandlersOn<Handlers>(object).empty() && ...)) {
        object = ParentOf(*object);
    }
    return object;
}

SceneObject* PressTarget(SceneObject* hit) {
    return NearestWith<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(hit);
}

// The event is taken by value: handlers of one call see each other's changes, but the pointer's
// record does not.
template <class Handler>
void Send(const std::vector<Ref<Handler>>& handlers, void (Handler::*callback)(PointerEvent&), PointerEvent event) {
    for (const Ref<Handler>& handler : handlers) {
        // Tested just before each call, as an earlier handler may have destroyed this one.
        if (handler) {
            Log::Guarded([&] { ((*handler).*callback)(event); });
        }
    }
}

template <class Handler>
void Send(const SceneObject* object, void (Handler::*callback)(PointerEvent&), const PointerEvent& event) {
    Send(HandlersOn<Handler>(object), callback, event);
}

} // namespace

SceneObject* PointerDispatcher::ObjectAt(Vec2 position) {
    if (EventSystem::Enabled().empty()) {
        return nullptr;
    }
    // Widgets come before colliders: a raycaster is asked only if no graphic lies at the position,
    // and then only the last one enabled in the list.
    if (const Graphic* graphic = GraphicAt(position)) {
        return &graphic->GetSceneObject();
    }
    return PointerRaycaster::Enabled().empty() ? nullptr : PointerRaycaster::Enabled().back()->ObjectAt(position);
}

void PointerDispatcher::Dispatch(std::span<const PointerAction> actions) {
    for (const PointerAction& action : actions) {
        Log::Guarded([&] { Dispatch(action); });
    }
}

void PointerDispatcher::Dispatch(const PointerAction& action) {
    using Kind = PointerAction::Kind;

    Pointer& pointer = _pointers[action.pointer];
    // The press position is carried over, since the drag distance is measured from it through all
    // later moves.
    pointer.event = {action.pointer, action.position, pointer.event.pressPosition, action.notches};
    // With no object hit, a cancelled press cannot match its target in `Release`, and so gives no
    // click.
    SceneObject* hit = action.kind == Kind::Cancel ? nullptr : ObjectAt(action.position);
    Hover(pointer, hit);

    switch (action.kind) {
    case Kind::Press: return Press(pointer, hit);
    case Kind::Move: return Drag(pointer);
    case Kind::Scroll: return Send(NearestWith<IDragHandler>(hit), &IDragHandler::OnScroll, pointer.event);
    case Kind::Release:
    case Kind::Cancel:
        Release(pointer, hit);
        if (action.pointer != MOUSE_POINTER) {
            // A lifted finger is nowhere, so it leaves everything it was over and its record goes.
            // The mouse stays where it is and keeps its record.
            Hover(pointer, nullptr);
            _pointers.erase(action.pointer);
        }
    }
}

// An object counts as hovered while the pointer is over it or a descendant. Moving from one button
// to another in the same panel sends an exit to the first and an enter to the second, but nothing
// to the panel.
void PointerDispatcher::Hover(Pointer& pointer, SceneObject* hit) {
    std::vector<Ref<SceneObject>> chain;
    for (SceneObject* object = hit; object; object = ParentOf(*object)) {
        chain.emplace_back(object);
    }
    const std::vector<Ref<SceneObject>> before = std::exchange(pointer.hovered, chain);
    for (const Ref<SceneObject>& object : before) {
        if (std::ranges::count(chain, object) == 0) {
            Send(object.Get(), &IPointerHoverHandler::OnPointerExit, pointer.event);
        }
    }
    for (const Ref<SceneObject>& object : chain) {
        if (std::ranges::count(before, object) == 0) {
            Send(object.Get(), &IPointerHoverHandler::OnPointerEnter, pointer.event);
        }
    }
}

void PointerDispatcher::Press(Pointer& pointer, SceneObject* hit) {
    pointer.event.pressPosition = pointer.event.position;
    pointer.pressed = PressTarget(hit);
    // Remembered now, so that these handlers get their up event wherever the pointer is by then,
    // even if their object has been deactivated.
    pointer.awaitingUp = HandlersOn<IPointerUpHandler>(pointer.pressed.Get());
    // Searched for apart from the press target: pressing a button inside a list gives the button
    // as one and the list as the other.
    pointer.dragTarget = NearestWith<IDragHandler>(hit);
    Send(pointer.pressed.Get(), &IPointerDownHandler::OnPointerDown, pointer.event);
}

void PointerDispatcher::Drag(Pointer& pointer) {
    const float travelled = glm::distance(pointer.event.position, pointer.event.pressPosition);
    // The threshold is scaled to pixels: at a screen scale of 2, the pointer must travel more than
    // 40. A mouse moving without a press has no target and gets no further.
    if (pointer.dragTarget && travelled > DRAG_THRESHOLD * Canvas::ScreenScale()) {
        // Emptying the target makes the drag begin only once per press.
        const Ref<SceneObject> target = std::exchange(pointer.dragTarget, nullptr);
        // A button inside a list lets go when the list takes over.
        if (std::exchange(pointer.pressed, nullptr) != target) {
            Send(std::exchange(pointer.awaitingUp, {}), &IPointerUpHandler::OnPointerUp, pointer.event);
        }
        // `pressed` is empty by now in either case, so a press that became a drag does not end in
        // a click. If the drag target was itself pressed, its up event waits for `Release`.
        pointer.dragging = HandlersOn<IDragHandler>(target.Get());
        Send(pointer.dragging, &IDragHandler::OnBeginDrag, pointer.event);
    }
    // Also runs for the move that begins the drag, so `OnBeginDrag` is followed at once by a first
    // `OnDrag`.
    Send(pointer.dragging, &IDragHandler::OnDrag, pointer.event);
}

void PointerDispatcher::Release(Pointer& pointer, SceneObject* hit) {
    const Ref<SceneObject> pressed = std::exchange(pointer.pressed, nullptr);
    // Compares handling objects, not the exact ones hit: pressing a button's label and releasing
    // on its icon is still a click. Settled before any callback, as the up handlers may change the
    // hierarchy.
    const bool isClick = pressed && pressed.Get() == PressTarget(hit);
    pointer.dragTarget = nullptr;

    Send(std::exchange(pointer.awaitingUp, {}), &IPointerUpHandler::OnPointerUp, pointer.event);
    if (isClick) {
        Send(pressed.Get(), &IPointerClickHandler::OnPointerClick, pointer.event);
    }
    Send(std::exchange(pointer.dragging, {}), &IDragHandler::OnEndDrag, pointer.event);
}

} // namespace Engine
