#pragma once

#include "Engine/Injection/Container.h"
#include "Services/Configs/IConfigProvider.h"
#include "Services/Initilization/IInitializable.h"
#include "UI/UIFramework/IUIManager.h"

namespace Trelvik::UIFramework {

/// The templates that the UI's frame and its groups are made from.
class UIConfig final : public Configs::TypedConfig {
public:
    static void Describe(Engine::Fields<UIConfig>& fields);

    Engine::Ref<Engine::EventSystem> EventSystemTemplate;
    Engine::Ref<UIRoot> UIRootTemplate;
    /// One for each class of group.
    std::vector<Engine::Ref<UIGroup>> UIRootGroupTemplates;
};

/// Builds the UI's frame at start-up, where it survives scene loads.
class UIManager final : public IUIManager, public Initilization::IInitializableSync {
public:
    static void Describe(Engine::Fields<UIManager>& fields);

    Engine::Ref<Engine::EventSystem> GetEventSystem() const override { return _eventSystem; }
    Engine::Ref<UIRoot> Root() const override { return _root; }
    Engine::Ref<UIGroup> Group() const override { return _group; }

    void Initialize() override;

private:
    void ChangeGroupTo(const Engine::Type& type) override;

    Configs::IConfigProvider* _configProvider = nullptr;
    Engine::Container* _instantiator = nullptr;
    Engine::Ref<UIConfig> _config;
    Engine::OrderedMap<const Engine::Type*, Engine::Ref<UIGroup>> _groupTemplates;
    Engine::Ref<Engine::EventSystem> _eventSystem;
    Engine::Ref<UIRoot> _root;
    Engine::Ref<UIGroup> _group;
};

} // namespace Trelvik::UIFramework
