/*
 * Creates, clones and composes scene objects on top of the world. Methods here change an object's
 * state or place and then call `World::Refresh`, which runs the callbacks that follow from it.
 * `Instantiate` takes an inactive clone from the world, places and prepares it, and activates it
 * last. `Destroy` merely queues.
 */
#include "Engine/Scene/SceneObject.h"

#include "Engine/Core/Fields.h"
#include "Engine/Scene/World.h"

#include <algorithm>

namespace Engine {

REGISTER_TYPE(SceneObject, Object);

SceneObject& SceneObject::Create(std::string name, Transform* parent, const Type& transformClass) {
    World& world = World::Current();
    SceneObject& object = world.CreateObject(std::move(name), parent, &world.ActiveScene(), transformClass);
    world.Refresh(object);
    return object;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_isActiveSelf, active) != active) {
        World::Current().Refresh(*this);
    }
}

void SceneObject::MoveToScene(Scene& scene) {
    // `SetParent` keeps the world pose, which `Move` alone would not. For a root it returns at
    // once, so the refresh below is still needed.
    GetTransform().SetParent(nullptr);
    World::Current().Move(*this, nullptr, &scene);
    World::Current().Refresh(*this);
}

void SceneObject::KeepAcrossScenes() {
    if (Scene& lasting = World::Current().LastingScene(); _scene != &lasting) {
        MoveToScene(lasting);
    }
}

Component& SceneObject::AddComponent(const Type& type) {
    return Attach(AnyObject(type.Create(), type).As<Component>());
}

Component& SceneObject::Attach(std::shared_ptr<Component> component) {
    // `GetTransform` takes the first component, so the transform is attached to the empty list and
    // a later one is refused.
    if (!_components.empty() && dynamic_cast<Transform*>(component.get())) {
        throw ArgumentException("\"{}\" has a transform already; choose its class when creating the object", _name);
    }
    component->_sceneObject = this;
    Component& attached = *_components.emplace_back(std::move(component));
    World::Current().Refresh(attached);
    return attached;
}

void SceneObject::ThrowMissingComponent(const Type& type) const {
    throw MissingReferenceException("\"{}\" has no {} component", _name, type.Name());
}

SceneObject& Instantiate(const SceneObject& original, const Placement& placement,
                         const std::function<void(SceneObject&)>& prepare) {
    World& world = World::Current();
    SceneObject& clone = world.CloneInactive(original, placement.parent, world.ActiveScene());
    if (placement.position) {
        clone.GetTransform().SetPosition(*placement.position);
    }
    if (placement.rotation) {
        clone.GetTransform().SetRotation(*placement.rotation);
    }
    try {
        if (prepare) {
            prepare(clone);
        }
    } catch (...) {
        // The clone is in the scene already, so a failed `prepare` must not leave it behind.
        Destroy(clone);
        throw;
    }
    clone.SetActive(original.IsActiveSelf());
    return clone;
}

Component& CounterpartIn(SceneObject& clone, const Component& original) {
    const auto& originals = original.GetSceneObject().Components();
    // Cloning keeps the order of components, so the original's index, say 2, is also the copy's.
    // `at` throws if the clone has fewer.
    const auto found = std::ranges::find(originals, &original, &std::shared_ptr<Component>::get);
    return *clone.Components().at(found - originals.begin());
}

void Destroy(Object& object) {
    World::Current().Doom(object);
}

} // namespace Engine
