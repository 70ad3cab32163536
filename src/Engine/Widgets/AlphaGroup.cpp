/*
 * Holds the settings that a group gives its widgets. Only a change of `interactable` is announced
 * to them; alpha and raycast blocking are just stored.
 */
#include "Engine/Widgets/AlphaGroup.h"

#include "Engine/Core/Fields.h"
#include "Engine/Widgets/Widget.h"

#include <algorithm>

namespace Engine {

REGISTER_TYPE(AlphaGroup, Component);

void AlphaGroup::Describe(Fields<AlphaGroup>& fields) {
    fields.Add("alpha", &AlphaGroup::alpha);
    fields.Add("interactable", &AlphaGroup::interactable);
    fields.Add("blocksRaycasts", &AlphaGroup::blocksRaycasts);
}

void AlphaGroup::SetAlpha(float value) {
    alpha = std::clamp(value, 0.0f, 1.0f);
}

void AlphaGroup::SetInteractable(bool value) {
    // The new value is stored before the widgets hear of it, so they already read it here.
    if (std::exchange(interactable, value) == value) {
        return;
    }
    for (Widget* widget : GetSceneObject().GetComponentsInChildren<Widget>()) {
        widget->OnAlphaGroupChanged();
    }
}

} // namespace Engine
