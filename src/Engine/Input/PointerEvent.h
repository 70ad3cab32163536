#pragma once

#include "Engine/Input/Input.h"

// A component receives pointer events by implementing these interfaces. An event goes to the object under the pointer
// or, if that has no enabled handler for it, to its nearest ancestor that has.
namespace Engine {

/// Positions are in pixels from the bottom left corner.
struct PointerEvent {
    PointerId pointer = MOUSE_POINTER;
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// How far the wheel turned; up and right are positive.
    Vec2 notches{0};
    /// Lets a handler tell those after it that it has dealt with the event.
    bool used = false;

    void Use() { used = true; }
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& event) = 0;
};

/// Told once when a press on its object ends, wherever the pointer is by then and even if it was disabled meanwhile.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& event) = 0;
};

/// Told of a press that began and ended on its object and dragged nothing.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& event) = 0;
};

/// Told when the pointer comes over or leaves its object and all below it. A finger also leaves by lifting.
class IPointerHoverHandler {
public:
    virtual ~IPointerHoverHandler() = default;
    virtual void OnPointerEnter(PointerEvent& /*event*/) {}
    virtual void OnPointerExit(PointerEvent& /*event*/) {}
};

/// Something that is moved by dragging or by the wheel.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    /// While it is false, drags pass on to the ancestors.
    virtual bool TakesDrags() const { return true; }
    virtual void OnBeginDrag(PointerEvent& event) = 0;
    virtual void OnDrag(PointerEvent& event) = 0;
    virtual void OnEndDrag(PointerEvent& event) = 0;
    virtual void OnScroll(PointerEvent& event) = 0;
};

} // namespace Engine
