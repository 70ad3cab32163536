/*
 * Walks up the transform chain to find an alpha group that blocks interaction, and down it to lay
 * out a subtree, running each rectangle's enabled widgets before and after its children.
 */
#include "Engine/Widgets/Widget.h"

#include "Engine/Core/Fields.h"
#include "Engine/Widgets/AlphaGroup.h"

namespace Engine {

REGISTER_TYPE(Widget, Behaviour);

bool Widget::GroupsAreInteractable() const {
    for (const Transform* transform = &GetTransform(); transform; transform = transform->Parent()) {
        if (const auto* group = transform->GetComponent<AlphaGroup>(); group && !group->Interactable()) {
            return false;
        }
    }
    return true;
}

void RebuildLayout(Transform& root) {
    const auto updateOwn = [&] {
        for (const auto& component : root.GetSceneObject().Components()) {
            if (auto* widget = dynamic_cast<Widget*>(component.get()); widget && widget->IsEnabled()) {
                widget->UpdateLayout();
            }
        }
    };
    // An inactive object or a plain transform ends the descent, so rectangles below it are not
    // reached from here.
    if (!root.GetSceneObject().IsActiveInHierarchy() || !AsRect(&root)) {
        return;
    }
    // Widths travel down the tree, and the sizes that follow from them come back up.
    updateOwn();
    if (!root.Children().empty()) {
        for (Transform* child : root.Children()) {
            RebuildLayout(*child);
        }
        // A leaf skips this second pass, since it has no children whose sizes could change its
        // own.
        updateOwn();
    }
}

} // namespace Engine
