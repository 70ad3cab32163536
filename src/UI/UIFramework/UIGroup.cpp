/*
 * Registers the layer key and the group, and exposes the group's two dictionaries as fields.
 */
#include "UI/UIFramework/UIGroup.h"

namespace Trelvik::UIFramework {

REGISTER_TYPE(UILayerConfig, Engine::Asset);
REGISTER_TYPE(UIGroup, Engine::Behaviour);

void UIGroup::Describe(Engine::Fields<UIGroup>& fields) {
    fields.Add("Layers", &UIGroup::Layers);
    fields.Add("ParticleAnchors", &UIGroup::ParticleAnchors);
}

} // namespace Trelvik::UIFramework
