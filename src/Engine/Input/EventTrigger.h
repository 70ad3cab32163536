/*
 * Implements each pointer handler interface by passing the event to `Raise`, which calls the
 * entries registered for that type. `TakesDrags` decides from the entries whether the object takes
 * part in drags and scrolls.
 */
#pragma once

#include "Engine/Core/Delegate.h"
#include "Engine/Input/PointerEvent.h"
#include "Engine/Scene/Component.h"

namespace Engine {

// The order matters: `TakesDrags` tests for `BeginDrag` (5) or above, so the drag and scroll types
// must stay at the end. An entry for `PointerClick` (4) alone leaves drags to an ancestor.
enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    BeginDrag,
    Drag,
    EndDrag,
    Scroll,
};

/// Hands the pointer events of its object to callbacks, for those who are not handlers themselves.
class EventTrigger final : public Behaviour,
                           public IPointerHoverHandler,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler,
                           public IDragHandler {
public:
    struct Entry {
        EventTriggerType type;
        Delegate<PointerEvent&> callback;

        bool operator==(const Entry&) const = default;
    };

    /// An event goes to the entries of its type in this order.
    const std::vector<Entry>& Entries() const { return _entries; }
    void Add(Entry entry) { _entries.push_back(std::move(entry)); }
    // Removes every equal entry, so one that was added twice goes completely.
    void Remove(const Entry& entry) { std::erase(_entries, entry); }

private:
    void OnPointerEnter(PointerEvent& event) override { Raise(EventTriggerType::PointerEnter, event); }
    void OnPointerExit(PointerEvent& event) override { Raise(EventTriggerType::PointerExit, event); }
    // An enabled trigger counts as a press handler even without an entry for it, so a press on it
    // does not go on to an ancestor.
    void OnPointerDown(PointerEvent& event) override { Raise(EventTriggerType::PointerDown, event); }
    void OnPointerUp(PointerEvent& event) override { Raise(EventTriggerType::PointerUp, event); }
    void OnPointerClick(PointerEvent& event) override { Raise(EventTriggerType::PointerClick, event); }
    bool TakesDrags() const override;
    void OnBeginDrag(PointerEvent& event) override { Raise(EventTriggerType::BeginDrag, event); }
    void OnDrag(PointerEvent& event) override { Raise(EventTriggerType::Drag, event); }
    void OnEndDrag(PointerEvent& event) override { Raise(EventTriggerType::EndDrag, event); }
    void OnScroll(PointerEvent& event) override { Raise(EventTriggerType::Scroll, event); }

    // All matching callbacks get the same event object, so a change made by one is seen by the
    // next.
    void Raise(EventTriggerType type, PointerEvent& event) const;

    std::vector<Entry> _entries;
};

} // namespace Engine
