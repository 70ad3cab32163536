#pragma once

#include "Engine/Core/Type.h"
#include "Engine/Scene/Transform.h"

#include <optional>

namespace Engine {

class Scene;

enum class Search { ActiveOnly, IncludeInactive };

/// A named node of a scene or a template, which owns its components.
class SceneObject final : public Object {
public:
    /// An active, empty object under the parent, or else in the active scene.
    static SceneObject& Create(std::string name = "", Transform* parent = nullptr,
                               const Type& transformClass = TypeOf<Transform>());

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// What ray casts and overlaps filter by.
    const std::string& Layer() const { return _layer; }
    void SetLayer(std::string layer) { _layer = std::move(layer); }

    bool IsActiveSelf() const { return _isActiveSelf; }
    /// Whether it and all its ancestors are active, in a scene. Never true of a template.
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool active);

    Transform& GetTransform() const { return static_cast<Transform&>(*_components.front()); }
    /// Null for a template.
    Scene* GetScene() const { return _scene; }
    /// Makes it a root of that scene.
    void MoveToScene(Scene& scene);
    /// Lets it survive scene loads. A child is made a root for that, unless its tree survives already.
    void KeepAcrossScenes();

    /// On an active object, the component's creation and enable callbacks run before this returns.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(Attach(std::make_shared<T>()));
    }
    Component& AddComponent(const Type& type);

    /// The first component that is a `T`, which may be an interface; null if there is none.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    /// Throws `MissingReferenceException` if there is none.
    template <class T>
    T& RequireComponent() const {
        T* component = GetComponent<T>();
        if (!component) {
            ThrowMissingComponent(TypeOf<T>());
        }
        return *component;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        AppendComponents(found);
        return found;
    }

    /// Those of this object, then those of its descendants, depth first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> found;
        AppendComponentsInChildren(found, search);
        return found;
    }

    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) const {
        const std::vector<T*> found = GetComponentsInChildren<T>(search);
        return found.empty() ? nullptr : found.front();
    }

    /// On this object or its nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* transform = &GetTransform(); transform; transform = transform->Parent()) {
            if (T* match = transform->GetSceneObject().GetComponent<T>()) {
                return match;
            }
        }
        return nullptr;
    }

    /// All components in order, the transform first.
    const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

private:
    friend class World;

    SceneObject() = default;

    Component& Attach(std::shared_ptr<Component> component);
    [[noreturn]] void ThrowMissingComponent(const Type& type) const;

    template <class T>
    void AppendComponents(std::vector<T*>& found) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                found.push_back(match);
            }
        }
    }

    template <class T>
    void AppendComponentsInChildren(std::vector<T*>& found, Search search) const {
        if (search == Search::ActiveOnly && !_isActiveInHierarchy) {
            return;
        }
        AppendComponents(found);
        for (const Transform* child : GetTransform().Children()) {
            child->GetSceneObject().AppendComponentsInChildren(found, search);
        }
    }

    std::string _name;
    std::string _layer = "Default";
    std::vector<std::shared_ptr<Component>> _components;
    Scene* _scene = nullptr;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
    bool _isEnding = false;
};

template <class T>
T* Component::GetComponent() const {
    return _sceneObject->GetComponent<T>();
}

template <class T>
T& Component::RequireComponent() const {
    return _sceneObject->RequireComponent<T>();
}

/// Where a clone goes. Without a world position or rotation it keeps its original's local one.
struct Placement {
    Transform* parent = nullptr;
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
};

/// Clones a template or a live object, without injection. `prepare` runs before the clone gets any callback.
SceneObject& Instantiate(const SceneObject& original, const Placement& placement = {},
                         const std::function<void(SceneObject&)>& prepare = {});

/// The component of `clone` that is the copy of `original`.
Component& CounterpartIn(SceneObject& clone, const Component& original);

/// Clones the component's whole object and returns the component's copy.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, const Placement& placement = {}) {
    return static_cast<T&>(CounterpartIn(Instantiate(original.GetSceneObject(), placement), original));
}

/// Has a scene object with all below it, or one component, destroyed at the end of the frame. Until then it lives.
void Destroy(Object& object);

/// Does nothing if the object is gone already.
template <class T>
void Destroy(const Ref<T>& object) {
    if (object) {
        Destroy(*object);
    }
}

} // namespace Engine
