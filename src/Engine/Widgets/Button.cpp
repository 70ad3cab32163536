/*
 * Passes pointer clicks on to a wired event, asking whether the button is interactable at each
 * click.
 */
#include "Engine/Widgets/Button.h"

#include "Engine/Core/Fields.h"

namespace Engine {

REGISTER_TYPE(Button, Selectable);

void Button::Describe(Fields<Button>& fields) {
    fields.Add("onClick", &Button::onClick);
}

void Button::OnPointerClick(PointerEvent&) {
    if (IsInteractable()) {
        onClick.Invoke();
    }
}

} // namespace Engine
