/*
 * Keeps a graphic's tint in line with the widget's state, worked out afresh from the flags by
 * OnStateChanged after each change.
 */
#include "Engine/Widgets/Selectable.h"

#include "Engine/Core/Fields.h"
#include "Engine/Widgets/Graphic.h"

namespace Engine {

REGISTER_TYPE(Selectable, Widget);

void Selectable::Describe(Fields<Selectable>& fields) {
    fields.Add("interactable", &Selectable::interactable);
    fields.Add("pressedTint", &Selectable::pressedTint);
    fields.Add("lockedTint", &Selectable::lockedTint);
    fields.Operation("SetInteractable", &Selectable::SetInteractable);
}

void Selectable::SetInteractable(bool value) {
    interactable = value;
    OnStateChanged();
}

void Selectable::OnEnable() {
    OnStateChanged();
}

void Selectable::OnDisable() {
    // Without this, a widget disabled during a press would still look pressed when enabled again.
    _isPressed = false;
    OnStateChanged();
}

void Selectable::OnStateChanged() {
    if (Graphic* graphic = GetComponent<Graphic>()) {
        // Locked wins over pressed, and a disabled widget does not count as locked.
        const bool isLocked = IsActiveAndEnabled() && !IsInteractable();
        graphic->SetTint(isLocked ? lockedTint : _isPressed ? pressedTint : Color());
    }
}

void Selectable::OnPointerDown(PointerEvent&) {
    // A press on a locked widget is not made up for if it is unlocked before the release.
    _isPressed = IsInteractable();
    OnStateChanged();
}

void Selectable::OnPointerUp(PointerEvent&) {
    _isPressed = false;
    OnStateChanged();
}

} // namespace Engine
