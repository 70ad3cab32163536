/*
 * Puts typed templates on top of virtual functions that work on erased types. A template turns its
 * type, instance or component into the erased form, calls the virtual function and, where there is
 * a result, casts it back, so an implementation needs no templates of its own.
 */
#pragma once

#include "Engine/Injection/Resolver.h"
#include "Engine/Scene/SceneObject.h"

namespace Trelvik::Factory {

/// Creates objects and clones templates so that they receive their injected collaborators. A clone without a parent
/// goes under the container's own object.
class IObjectCreator {
public:
    using ExtraArguments = Engine::ExtraArguments;

    virtual ~IObjectCreator() = default;

    virtual Engine::AnyObject CreateInjectedInstance(const Engine::Type& type,
                                                     const ExtraArguments& extraArgs = {}) = 0;
    virtual void InjectSceneObject(Engine::SceneObject& sceneObject) = 0;

    // Shares its name with the virtual overload, so a class that overrides that one hides this one
    // unless it adds a using-declaration.
    template <class T>
    std::shared_ptr<T> CreateInjectedInstance(const ExtraArguments& extraArgs = {}) {
        return CreateInjectedInstance(Engine::TypeOf<T>(), extraArgs).template As<T>();
    }

    template <class T>
    void InjectInstance(T& instance, const ExtraArguments& extraArgs = {}) {
        Inject(Engine::AnyObject::Borrow(instance), extraArgs);
    }

    template <class T>
    T& Instantiate(const T& templateObject, Engine::Transform* parent, const ExtraArguments& extraArgs = {}) {
        // The cast is unchecked, so Clone must return the copy of the very component it was given,
        // not another component of the cloned object.
        return static_cast<T&>(Clone(templateObject, {parent}, extraArgs));
    }

    /// At a world position, unrotated.
    template <class T>
    T& Instantiate(const T& templateObject, Engine::Transform* parent, Engine::Vec3 position,
                   const ExtraArguments& extraArgs = {}) {
        return static_cast<T&>(Clone(templateObject, {parent, position, Engine::NO_ROTATION}, extraArgs));
    }

    /// The clone survives scene loads.
    template <class T>
    T& InstantiatePersistent(const T& templateObject, Engine::Transform* parent, const ExtraArguments& extraArgs = {}) {
        T& clone = Instantiate(templateObject, parent, extraArgs);
        // Set once the clone is complete, so code that runs during the cloning does not see it
        // yet.
        clone.GetSceneObject().KeepAcrossScenes();
        return clone;
    }

private:
    virtual void Inject(const Engine::AnyObject& instance, const ExtraArguments& extraArgs) = 0;
    // The placement holds either a parent alone or a parent with a world position and rotation.
    virtual Engine::Component& Clone(const Engine::Component& templateObject, const Engine::Placement& placement,
                                     const ExtraArguments& extraArgs) = 0;
};

} // namespace Trelvik::Factory
