/*
 * Holds the scenes and their objects and decides when components get their callbacks. `Refresh`
 * compares the stored activity with what now follows from object, scene and flags, and creates,
 * enables or disables on a difference. Behaviours that begin to run queue in `_toStart`;
 * `RunStarts` starts them and enters them in both update lists. Destruction has two stages: `Doom`
 * queues, then `DestroyDoomed` has `End` run the callbacks before `Free` releases the memory.
 */
#include "Engine/Scene/World.h"

#include "Engine/Assets/Codec.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RunState.h"
#include "Engine/Tasks/RoutineScheduler.h"
#include "Engine/Tasks/TaskScheduler.h"

#include <algorithm>

namespace Engine {

World::World() {
    // Has to come first, because `ActiveScene` skips the scene at index 0 when it looks for a
    // substitute.
    CreateScene("Lasting Objects");
}

World& World::Current() {
    return RunState<World>();
}

Scene& World::ActiveScene() {
    if (!_activeScene || _activeScene->_isUnloading) {
        const auto other =
            std::find_if(_scenes.begin() + 1, _scenes.end(), [](const auto& scene) { return !scene->_isUnloading; });
        _activeScene = other == _scenes.end() ? CreateScene("Empty") : **other;
    }
    return *_activeScene;
}

Scene& World::CreateScene(std::string name) {
    return *_scenes.emplace_back(std::make_unique<Scene>(std::move(name)));
}

Scene* World::FindScene(std::string_view name) const {
    for (const auto& scene : _scenes) {
        if (scene->Name() == name && !scene->_isUnloading) {
            return scene.get();
        }
    }
    return nullptr;
}

std::vector<Scene*> World::Scenes() const {
    std::vector<Scene*> scenes;
    for (const auto& scene : _scenes) {
        scenes.push_back(scene.get());
    }
    return scenes;
}

void World::UnloadScene(Scene& scene) {
    if (&scene == &LastingScene()) {
        throw ArgumentException("The scene of lasting objects cannot be unloaded");
    }
    // Set before dooming, because `Move` dooms whatever becomes a root here from now on. `Doom`
    // only queues, so the roots can be walked without a copy.
    scene._isUnloading = true;
    for (SceneObject* root : scene.Roots()) {
        Doom(*root);
    }
}

SceneObject& World::CreateObject(std::string name, Transform* parent, Scene* scene, const Type& transformClass) {
    std::shared_ptr<Transform> transform = AnyObject(transformClass.Create(), transformClass).As<Transform>();
    std::unique_ptr<SceneObject> owned(new SceneObject);
    SceneObject& object = *owned;
    _objects.Add(object.GetInstanceID(), std::move(owned));
    object._name = std::move(name);
    // `Move` works through the transform, so that is attached first. With no scene yet the object
    // is inactive, and attaching it triggers no `OnCreate`.
    object.Attach(std::move(transform));
    Move(object, parent, scene);
    return object;
}

// Works in two passes: `CloneTree` makes all objects and components, then the fields are copied
// with the finished map, so that a field may refer to a part that comes later in the tree. Until
// the `Move` below the clone has no scene and thus stays inactive.
SceneObject& World::CloneInactive(const SceneObject& original, Transform* parent, Scene& scene) {
    CloneMap clones;
    SceneObject& clone = CloneTree(original, nullptr, clones);
    for (const Component* from : original.GetComponentsInChildren<Component>(Search::IncludeInactive)) {
        CopyFields(TypeOf(*from), dynamic_cast<const void*>(from), dynamic_cast<void*>(clones.Find(from->Handle())),
                   clones);
    }
    clone._isActiveSelf = false;
    Move(clone, parent, &scene);
    clone.GetTransform().OnParentChanged();
    return clone;
}

SceneObject& World::CloneTree(const SceneObject& original, Transform* parent, CloneMap& clones) {
    const Transform& pose = original.GetTransform();
    SceneObject& clone = CreateObject(original._name, parent, nullptr, TypeOf(pose));
    clone._layer = original._layer;
    clone._isActiveSelf = original._isActiveSelf;
    Transform& transform = clone.GetTransform();
    transform._localPosition = pose._localPosition;
    transform._localRotation = pose._localRotation;
    transform._localScale = pose._localScale;

    clones.Add(original, clone);
    for (const auto& component : original._components) {
        // `CreateObject` has made the transform already, so it is only mapped; a second would make
        // `Attach` throw.
        clones.Add(*component, component.get() == &pose ? transform : clone.AddComponent(TypeOf(*component)));
    }
    for (const Transform* child : pose.Children()) {
        CloneTree(child->GetSceneObject(), &transform, clones);
    }
    return clone;
}

// Relinks the object without updating its activity, so callers refresh where that can change. A
// parent decides the scene and overrides the argument; with neither, the tree belongs to no scene,
// like a template.
void World::Move(SceneObject& object, Transform* parent, Scene* scene) {
    Detach(object);
    Transform& transform = object.GetTransform();
    transform._parent = parent;
    transform.Invalidate();
    if (parent) {
        parent->_children.push_back(&transform);
        scene = parent->GetSceneObject()._scene;
    } else if (scene) {
        scene->_roots.push_back(&object);
    }
    if (scene != object._scene) {
        std::vector<SceneObject*> tree;
        CollectTree(object, tree);
        for (SceneObject* member : tree) {
            member->_scene = scene;
        }
    }
    // What enters an ending object or an unloading scene must go too. A parent that is merely
    // doomed needs no such step, since `End` collects its tree when its turn comes. The scene has
    // to be set by now, or `Doom` would throw.
    if (parent ? parent->GetSceneObject()._isEnding : scene && scene->_isUnloading) {
        Doom(object);
    }
}

void World::Detach(SceneObject& object) {
    if (Transform* parent = std::exchange(object.GetTransform()._parent, nullptr)) {
        std::erase(parent->_children, &object.GetTransform());
    } else if (object._scene) {
        std::erase(object._scene->_roots, &object);
    }
}

void World::CollectTree(SceneObject& root, std::vector<SceneObject*>& tree) {
    // Parents are listed before their children, because `Refresh` reads the parent's updated
    // state.
    tree.push_back(&root);
    for (const Transform* child : root.GetTransform().Children()) {
        CollectTree(child->GetSceneObject(), tree);
    }
}

void World::Refresh(SceneObject& root) {
    std::vector<SceneObject*> tree;
    CollectTree(root, tree);
    std::vector<Component*> affected;
    for (SceneObject* object : tree) {
        const Transform* parent = object->GetTransform().Parent();
        const bool active = object->_isActiveSelf &&
                            (parent ? parent->GetSceneObject()._isActiveInHierarchy : object->_scene != nullptr);
        if (std::exchange(object->_isActiveInHierarchy, active) != active) {
            object->AppendComponents(affected);
        }
    }
    // Creation is done for the whole list before the first enabling, so `OnEnable` does not meet
    // an affected component still waiting for `OnCreate`.
    for (Component* component : affected) {
        Create(*component);
    }
    for (Component* component : affected) {
        Refresh(*component);
    }
}

void World::Refresh(Component& component) {
    Create(component);
    Behaviour* behaviour = component.AsBehaviour();
    if (!behaviour) {
        return;
    }
    // `End` sets `_isEnding` and refreshes, which makes this false and so brings about the last
    // `OnDisable`.
    const bool runs = behaviour->enabled && component._isCreated && !component._isEnding &&
                      component.GetSceneObject()._isActiveInHierarchy;
    if (std::exchange(behaviour->_isRunning, runs) == runs) {
        return;
    }
    if (runs && !behaviour->_isStarted) {
        // Switching on, off and on again before the first start queues it twice; `RunStarts` skips
        // the second entry through `_isStarted`.
        _toStart.emplace_back(behaviour);
    }
    Log::Guarded([&] { runs ? behaviour->OnEnable() : behaviour->OnDisable(); });
}

void World::Create(Component& component) {
    const SceneObject& object = component.GetSceneObject();
    if (!component._isCreated && !component._isEnding && object._isActiveInHierarchy && !object._isEnding) {
        // Marked first, so that a refresh from inside `OnCreate` cannot create it twice.
        component._isCreated = true;
        Log::Guarded([&] { component.OnCreate(); });
    }
}

void World::RunStarts() {
    // `Start` may switch on further behaviours; they gather in the emptied `_toStart` and are
    // started by the next round of the same call.
    while (!_toStart.empty()) {
        for (const Ref<Behaviour>& behaviour : std::exchange(_toStart, {})) {
            if (behaviour && behaviour->_isRunning && !std::exchange(behaviour->_isStarted, true)) {
                _toUpdate.push_back(behaviour);
                _toUpdateLate.push_back(behaviour);
                Log::Guarded([&] { behaviour->Start(); });
            }
        }
    }
}

void World::RunUpdates() {
    Run(_toUpdate, &Behaviour::Update, &Behaviour::_updates);
}

void World::RunLateUpdates() {
    Run(_toUpdateLate, &Behaviour::LateUpdate, &Behaviour::_updatesLate);
}

void World::Run(std::vector<Ref<Behaviour>>& list, void (Behaviour::*callback)(), bool Behaviour::*wanted) {
    // Drops destroyed behaviours and those whose default callback has cleared the flag.
    // Switched-off ones stay listed and are skipped below, so they keep their place.
    std::erase_if(list, [&](const Ref<Behaviour>& behaviour) { return !behaviour || !((*behaviour).*wanted); });
    for (const Ref<Behaviour>& behaviour : list) {
        if (behaviour->_isRunning) {
            Log::Guarded([&] { ((*behaviour).*callback)(); });
        }
    }
}

void World::SendFocus(bool focused) {
    Send([focused](Behaviour& behaviour) { behaviour.OnApplicationFocus(focused); });
}

void World::SendPause(bool paused) {
    Send([paused](Behaviour& behaviour) { behaviour.OnApplicationPause(paused); });
}

void World::SendQuit() {
    Send([](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
}

void World::Send(const std::function<void(Behaviour&)>& callback) {
    for (Behaviour* behaviour : FindComponents<Behaviour>()) {
        Log::Guarded([&] { callback(*behaviour); });
    }
}

void World::Doom(Object& object) {
    const auto* component = dynamic_cast<Component*>(&object);
    const SceneObject* owner = component ? &component->GetSceneObject() : dynamic_cast<SceneObject*>(&object);
    if (!owner || !owner->_scene) {
        throw ArgumentException("Assets and templates cannot be destroyed");
    }
    if (component == &owner->GetTransform()) {
        throw ArgumentException("The transform of \"{}\" cannot be destroyed; destroy the object", owner->Name());
    }
    // An object may be queued twice; the `_isEnding` flags let `End` pass over what it has
    // handled.
    _doomed.emplace_back(object);
}

void World::DestroyDoomed() {
    while (!_doomed.empty()) {
        Ended ended;
        // The callbacks may doom more, and all of them run before any memory is freed.
        for (std::size_t i = 0; i < _doomed.size(); ++i) {
            // Read by index, as `End` may append to the vector and move its elements.
            if (Object* object = _doomed[i].Get()) {
                End(*object, ended);
            }
        }
        _doomed.clear();
        Free(ended);
    }
    // Scenes go last, since `Detach` still reaches into the roots of a dying object's scene.
    std::erase_if(_scenes, [](const auto& scene) { return scene->_isUnloading; });
}

void World::End(Object& object, Ended& ended) {
    std::vector<Component*> components;
    if (auto* root = dynamic_cast<SceneObject*>(&object)) {
        std::vector<SceneObject*> tree;
        CollectTree(*root, tree);
        for (SceneObject* member : tree) {
            if (!std::exchange(member->_isEnding, true)) {
                ended.objects.push_back(member);
                member->AppendComponents(components);
            }
        }
    } else {
        components.push_back(static_cast<Component*>(&object));
    }
    // Marks the rest as ending in the same pass and removes those ended earlier, such as a
    // component doomed on its own before its object.
    std::erase_if(components, [](Component* component) { return std::exchange(component->_isEnding, true); });

    // Whatever in this batch is running gets `OnDisable` before the first `OnDestroy`.
    for (Component* component : components) {
        Refresh(*component);
    }
    for (Component* component : components) {
        Log::Guarded([&] { component->_isCreated ? component->OnDestroy() : component->OnDiscard(); });
        ended.components.push_back(component);
    }
}

void World::Free(const Ended& ended) {
    std::vector<std::shared_ptr<Component>> removed;
    for (Component* component : ended.components) {
        // Components of dying objects go with their owners. This takes single ones out of objects
        // that live on, and `removed` holds them until the coroutines are dropped.
        if (SceneObject& owner = component->GetSceneObject(); !owner._isEnding) {
            const auto place = std::ranges::find(owner._components, component, &std::shared_ptr<Component>::get);
            removed.push_back(std::move(*place));
            owner._components.erase(place);
            component->Retire();
        }
    }
    for (SceneObject* object : ended.objects) {
        Detach(*object);
        object->Retire();
        for (const auto& component : object->_components) {
            component->Retire();
        }
    }
    // The locals of a dropped coroutine may still point into its owner.
    RunState<TaskScheduler>().DropOrphans();
    RunState<RoutineScheduler>().DropOrphans();
    removed.clear();
    // An object owns its components but not its children, so removing a parent leaves the later
    // pointers in this list valid.
    for (const SceneObject* object : ended.objects) {
        _objects.Remove(object->GetInstanceID());
    }
}

void World::DestroyAllScenes() {
    // A destruction callback may create objects of its own.
    do {
        // Goes from the newest scene back to the first, and again until no scene has a root left.
        for (auto scene = _scenes.rbegin(); scene != _scenes.rend(); ++scene) {
            for (SceneObject* root : (*scene)->Roots()) {
                Doom(*root);
            }
        }
        DestroyDoomed();
    } while (std::ranges::any_of(_scenes, [](const auto& scene) { return !scene->Roots().empty(); }));
}

// Clears whatever objects remain without running callbacks, so live ones have to pass through
// `DestroyAllScenes` first.
void World::FreeTemplates() {
    _objects.Clear();
}

} // namespace Engine
