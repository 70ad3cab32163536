#include "UI/UIFramework/UIRoot.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Fields.h"
#include "Engine/Scene/SceneObject.h"

namespace Trelvik::UIFramework {

REGISTER_TYPE(UIRoot, Engine::Behaviour);

void UIRoot::Describe(Engine::Fields<UIRoot>& fields) {
    fields.Required("GroupsParent", &UIRoot::GroupsParent);
    fields.Add("ParticlesParent", &UIRoot::ParticlesParent);
    fields.AfterRead(&UIRoot::Check);
}

// Groups placed under a template, such as a window's, would never be shown, and the game would show no controls.
void UIRoot::Check() {
    if (!GroupsParent->IsChildOf(GetTransform())) {
        throw Engine::FieldException("GroupsParent",
                                     "\"{}\" is outside the root; name an object of the root's own, such "
                                     "as \"@Groups\"",
                                     GroupsParent->GetSceneObject().Name());
    }
}

} // namespace Trelvik::UIFramework
