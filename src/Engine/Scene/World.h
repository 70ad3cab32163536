#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

class CloneMap;

/// Owns the scenes and every scene object, and runs the components' callbacks. Memory is freed only between the
/// callbacks of a frame, so a plain pointer is safe for the length of a call.
class World {
public:
    World();

    /// The running application's.
    static World& Current();

    /// Where objects without a parent are created.
    Scene& ActiveScene();
    void SetActiveScene(Scene& scene) { _activeScene = scene; }
    /// Holds the objects that survive scene loads.
    Scene& LastingScene() const { return *_scenes.front(); }
    Scene& CreateScene(std::string name);
    Scene* FindScene(std::string_view name) const;
    std::vector<Scene*> Scenes() const;
    /// The scene and its objects go at the end of the frame.
    void UnloadScene(Scene& scene);

    /// Every component in the scenes that is a `T`, in hierarchy order. Too slow for each frame.
    template <class T>
    std::vector<T*> FindComponents(Search search = Search::ActiveOnly) const {
        std::vector<T*> found;
        for (const auto& scene : _scenes) {
            for (const SceneObject* root : scene->Roots()) {
                root->AppendComponentsInChildren(found, search);
            }
        }
        return found;
    }

    template <class T>
    T* FindComponent(Search search = Search::ActiveOnly) const {
        const std::vector<T*> found = FindComponents<T>(search);
        return found.empty() ? nullptr : found.front();
    }

private:
    friend class Application;
    friend class Behaviour;
    friend class SceneLoader;
    friend class SceneObject;
    friend class TemplateReader;
    friend class Transform;
    friend SceneObject& Instantiate(const SceneObject&, const Placement&, const std::function<void(SceneObject&)>&);
    friend void Destroy(Object&);

    /// What one round of destruction has ended and is about to free.
    struct Ended {
        std::vector<SceneObject*> objects;
        std::vector<Component*> components;
    };

    /// `scene` counts only without a parent; with neither, the object is a template's root.
    SceneObject& CreateObject(std::string name, Transform* parent, Scene* scene, const Type& transformClass);
    SceneObject& CloneInactive(const SceneObject& original, Transform* parent, Scene& scene);
    SceneObject& CloneTree(const SceneObject& original, Transform* parent, CloneMap& clones);
    /// Makes it the last child of the parent, or else the last root of the scene. Runs no callbacks.
    void Move(SceneObject& object, Transform* parent, Scene* scene);
    static void Detach(SceneObject& object);
    static void CollectTree(SceneObject& root, std::vector<SceneObject*>& tree);

    /// Runs the callbacks that a change of activation or of the enabled flag has made due.
    void Refresh(SceneObject& root);
    void Refresh(Component& component);
    static void Create(Component& component);

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    static void Run(std::vector<Ref<Behaviour>>& list, void (Behaviour::*callback)(), bool Behaviour::*wanted);
    void SendFocus(bool focused);
    void SendPause(bool paused);
    void SendQuit();
    void Send(const std::function<void(Behaviour&)>& callback);

    void Doom(Object& object);
    void DestroyDoomed();
    void End(Object& object, Ended& ended);
    void Free(const Ended& ended);
    void DestroyAllScenes();
    void FreeTemplates();

    std::vector<std::unique_ptr<Scene>> _scenes;
    Ref<Scene> _activeScene;
    OrderedMap<std::int32_t, std::unique_ptr<SceneObject>> _objects;
    std::vector<Ref<Behaviour>> _toStart;
    std::vector<Ref<Behaviour>> _toUpdate;
    std::vector<Ref<Behaviour>> _toUpdateLate;
    std::vector<Ref<Object>> _doomed;
};

} // namespace Engine
