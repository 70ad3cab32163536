/*
 * Creates the event system and the UI root from the config's templates, and swaps the one current
 * group on request. `Initialize` has to run first, since `ChangeGroupTo` needs both the root and
 * the map of templates that it fills.
 */
#include "UI/UIFramework/UIManager.h"

namespace Trelvik::UIFramework {

using namespace Engine;

REGISTER_INTERFACE(IUIManager);
REGISTER_TYPE(UIConfig, Configs::TypedConfig);
REGISTER_TYPE(UIManager, IUIManager, Initilization::IInitializableSync);

void UIConfig::Describe(Fields<UIConfig>& fields) {
    fields.Required("EventSystemTemplate", &UIConfig::EventSystemTemplate);
    fields.Required("UIRootTemplate", &UIConfig::UIRootTemplate);
    fields.Required("UIRootGroupTemplates", &UIConfig::UIRootGroupTemplates);
}

void UIManager::Describe(Fields<UIManager>& fields) {
    fields.Inject(&UIManager::_configProvider, &UIManager::_instantiator);
}

void UIManager::Initialize() {
    _config = _configProvider->Get<UIConfig>();
    _eventSystem = _instantiator->Instantiate(*_config->EventSystemTemplate);
    _eventSystem->GetSceneObject().SetName("Event System");
    _root = _instantiator->Instantiate(*_config->UIRootTemplate);
    _root->GetSceneObject().SetName("UI Root");

    _groupTemplates.Clear();
    for (const Ref<UIGroup>& group : _config->UIRootGroupTemplates) {
        // Keyed by the template's runtime class, not by `UIGroup`, which is what lets
        // `ChangeGroupTo` find a template from a type alone.
        _groupTemplates.Add(&TypeOf(*group), group);
    }
}

void UIManager::ChangeGroupTo(const Type& type) {
    // There is no group before the first change, so there may be nothing to destroy.
    if (_group) {
        Destroy(_group->GetSceneObject());
    }
    const Ref<UIGroup>* groupTemplate = _groupTemplates.Find(&type);
    if (!groupTemplate) {
        throw KeyNotFoundException("The UI config has no template for the group {}", type.Name());
    }
    // The first `*` follows the map's pointer and the second the reference stored there. The new
    // group goes under `GroupsParent`.
    _group = _instantiator->Instantiate(**groupTemplate, {&*_root->GroupsParent});
}

} // namespace Trelvik::UIFramework
