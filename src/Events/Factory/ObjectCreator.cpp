/*
 * Forwards creation, injection and cloning to the container, with the interface's templates
 * arriving through the private overrides.
 */
#include "Events/Factory/ObjectCreator.h"

#include "Engine/Core/Fields.h"
#include "Engine/Injection/Container.h"

namespace Trelvik::Factory {

using namespace Engine;

REGISTER_INTERFACE(IObjectCreator);
REGISTER_TYPE(ObjectCreator, IObjectCreator);

void ObjectCreator::Describe(Fields<ObjectCreator>& fields) {
    // The pointer is null until the container fills it in, and the functions below use it without
    // a check, so none of them may be called before injection.
    fields.Inject(&ObjectCreator::_diContainer);
}

AnyObject ObjectCreator::CreateInjectedInstance(const Type& type, const ExtraArguments& extraArgs) {
    return _diContainer->Create(type, extraArgs);
}

void ObjectCreator::InjectSceneObject(SceneObject& sceneObject) {
    _diContainer->InjectSceneObject(sceneObject);
}

void ObjectCreator::Inject(const AnyObject& instance, const ExtraArguments& extraArgs) {
    _diContainer->InjectObject(instance, extraArgs);
}

Component& ObjectCreator::Clone(const Component& templateObject, const Placement& placement,
                                const ExtraArguments& extraArgs) {
    return _diContainer->Instantiate(templateObject, placement, extraArgs);
}

} // namespace Trelvik::Factory
