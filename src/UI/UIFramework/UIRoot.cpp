#include "UI/UIFramework/UIRoot.h"

#include "Engine/Core/Fields.h"

namespace Trelvik::UIFramework {

REGISTER_TYPE(UIRoot, Engine::Behaviour);

void UIRoot::Describe(Engine::Fields<UIRoot>& fields) {
    fields.Add("GroupsParent", &UIRoot::GroupsParent);
    fields.Add("ParticlesParent", &UIRoot::ParticlesParent);
}

} // namespace Trelvik::UIFramework
