#pragma once

#include "Engine/Assets/WiredEvent.h"
#include "Engine/Widgets/Selectable.h"

namespace Engine {

/// Raises an event when it is clicked while interactable.
class Button final : public Selectable, public IPointerClickHandler {
public:
    static void Describe(Fields<Button>& fields);

    WiredEvent& OnClick() { return onClick; }

private:
    void OnPointerClick(PointerEvent& event) override;

    WiredEvent onClick;
};

} // namespace Engine
