#pragma once

#include "Events/Factory/IObjectCreator.h"

namespace Trelvik::Factory {

/// The object creator that asks the container.
class ObjectCreator final : public IObjectCreator {
public:
    static void Describe(Engine::Fields<ObjectCreator>& fields);

    using IObjectCreator::CreateInjectedInstance;
    Engine::AnyObject CreateInjectedInstance(const Engine::Type& type, const ExtraArguments& extraArgs = {}) override;
    void InjectSceneObject(Engine::SceneObject& sceneObject) override;

    /// Does nothing for an object that is gone already.
    void Destroy(Engine::Ref<Engine::Object> obj) const { Engine::Destroy(obj); }

private:
    void Inject(const Engine::AnyObject& instance, const ExtraArguments& extraArgs) override;
    Engine::Component& Clone(const Engine::Component& templateObject, const Engine::Placement& placement,
                             const ExtraArguments& extraArgs) override;

    Engine::Container* _diContainer = nullptr;
};

} // namespace Trelvik::Factory
