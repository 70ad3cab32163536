/*
 * Keeps one pool per template, each with a list of waiting clones and one of those handed out.
 * Handing out activates a clone and queues its poolable components, which LateUpdate then starts;
 * returning releases them and deactivates the clone. A map from instance id to pool lets an object
 * be returned without naming its template. Destroyed clones are found by sweeping: a pool drops
 * empty references whenever it counts its clones, and LateUpdate clears the map.
 */
#include "Units/LifetimeManagement/LifetimePool.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RunState.h"
#include "Engine/Scene/World.h"

namespace Mabrion::LifetimeManagement {
namespace {

using namespace Engine;

struct PoolInUse {
    Ref<LifetimePool> instance;
};

std::vector<ILifetimePoolable*> PoolablesOf(const SceneObject& object) {
    return object.GetComponentsInChildren<ILifetimePoolable>(Search::IncludeInactive);
}

void PutAway(SceneObject& object) {
    for (ILifetimePoolable* poolable : PoolablesOf(object)) {
        poolable->Release();
    }
    // Deactivated last, so the Release hooks run before the object goes inactive.
    object.SetActive(false);
}

} // namespace

LifetimePool::Pool::Pool(SceneObject& templateObject, Scene& scene, int maxObjects)
    : templateObject(templateObject),
      templateInstanceID(templateObject.GetInstanceID()),
      targetScene(scene),
      maxObjects(maxObjects) {}

void LifetimePool::Pool::SetMaxObjects(int value) {
    if (value > maxObjects) {
        maxObjects = value;
        Populate();
    }
}

void LifetimePool::Pool::InstantiateObject() {
    SceneObject& clone = Instantiate(*templateObject);
    if (targetScene) {
        clone.MoveToScene(*targetScene);
    }
    clone.SetActive(false);
    for (ILifetimePoolable* poolable : PoolablesOf(clone)) {
        poolable->ForceConstruct();
    }
    inPoolObjects.Add(clone);
}

int LifetimePool::Pool::CountLiving() {
    for (InstanceIdList<SceneObject>* list : {&inPoolObjects, &outOfPoolObjects}) {
        // Backwards, because a swap-back removal fills the gap with the last element, which has
        // been checked by then.
        for (int index = list->Count() - 1; index >= 0; --index) {
            if (!(*list)[index]) {
                list->RemoveAtSwapBack(index);
            }
        }
    }
    return inPoolObjects.Count() + outOfPoolObjects.Count();
}

void LifetimePool::Pool::Populate() {
    // With a maximum of 10 and 4 living clones this makes 7. The wide counter can pass the largest
    // int, so the loop condition can turn false even at that maximum.
    for (std::int64_t count = CountLiving(); count <= maxObjects; ++count) {
        InstantiateObject();
    }
}

bool LifetimePool::Pool::PrePopulate() {
    // With a maximum of 10 it adds clones while fewer than 15 are alive, handed-out ones included.
    const bool hasRoom = CountLiving() - additionalObjects < maxObjects;
    if (hasRoom) {
        InstantiateObject();
    }
    return hasRoom;
}

SceneObject& LifetimePool::Pool::GetInstance(Transform* parent, Vec3 position, Quat rotation) {
    CountLiving();
    if (inPoolObjects.Count() == 0 && maxObjects < std::numeric_limits<int>::max()) {
        SetMaxObjects(maxObjects + 1);
    }
    // Raising the maximum need not yield a clone: with 15 handed out and a maximum of 10, the new
    // 11 is still below the living count. A maximum already at its limit is not raised at all.
    if (inPoolObjects.Count() == 0) {
        InstantiateObject();
    }
    SceneObject& object = *inPoolObjects[inPoolObjects.Count() - 1];
    inPoolObjects.RemoveSwapBack(object);
    outOfPoolObjects.Add(object);

    Transform& transform = object.GetTransform();
    transform.SetParent(parent);
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    // Activated last, so whatever reacts to it finds the object in place.
    object.SetActive(true);
    return object;
}

void LifetimePool::Pool::RestoreInstance(std::int32_t instanceID) {
    SceneObject* object = GetObject(instanceID);
    if (!object) {
        throw ArgumentException();
    }
    // The lists change before the hooks run, so during Release the object no longer counts as
    // handed out.
    outOfPoolObjects.RemoveWithIDSwapBack(instanceID);
    inPoolObjects.Add(object);
    PutAway(*object);
}

SceneObject* LifetimePool::Pool::GetObject(std::int32_t instanceID) const {
    const int index = outOfPoolObjects.IndexOf(instanceID);
    return index < 0 ? nullptr : outOfPoolObjects[index].Get();
}

REGISTER_TYPE(LifetimePool, Behaviour);

void LifetimePool::Describe(Fields<LifetimePool>& fields) {
    fields.Add("templates", &LifetimePool::templates);
    fields.Add("initialSpawnCount", &LifetimePool::initialSpawnCount, 0, MOST_INITIAL_SPAWN_COUNT);
}

LifetimePool& LifetimePool::templatesPoolInstance() {
    Ref<LifetimePool>& instance = RunState<PoolInUse>().instance;
    if (!instance) {
        instance = World::Current().FindComponent<LifetimePool>();
    }
    // OnCreate stores the new component in the run state, so nothing is assigned here.
    return instance ? *instance : SceneObject::Create(TypeOf<LifetimePool>().Name()).AddComponent<LifetimePool>();
}

void LifetimePool::OnCreate() {
    // This and the scene come before the loop: AddPool finds this component through the run state
    // and dereferences its pool scene.
    RunState<PoolInUse>().instance = this;
    poolScene = World::Current().CreateScene("Pool");
    for (const Ref<SceneObject>& templateObject : templates) {
        AddPool(*templateObject);
    }
}

void LifetimePool::OnDestroy() {
    pickPoolables.clear();
    if (poolScene) {
        World::Current().UnloadScene(*poolScene);
    }
}

void LifetimePool::LateUpdate() {
    // By position, because starting one object may take or return others.
    for (std::size_t i = 0; i < pickPoolables.size(); ++i) {
        // Empty for an object that was returned or destroyed since it was queued.
        if (ILifetimePoolable* poolable = pickPoolables[i].Get()) {
            Log::Guarded([&] { poolable->Pick(); });
        }
    }
    pickPoolables.clear();

    for (const std::int32_t instanceID : instancesHashPool.Keys()) {
        // The object was destroyed while handed out, as a regular return removes its entry itself.
        if (!instancesHashPool.At(instanceID)->GetObject(instanceID)) {
            instancesHashPool.Remove(instanceID);
        }
    }
    for (int i = 0; i < templatesHashPool.Count(); ++i) {
        if (templatesHashPool[i]->PrePopulate()) {
            // At most one clone is made here per frame over all pools, and earlier pools fill up
            // first.
            return;
        }
    }
}

LifetimePool::Pool* LifetimePool::FindPool(const SceneObject& templateObject) const {
    const int index = templatesHashPool.IndexOf(templateObject.GetInstanceID());
    return index < 0 ? nullptr : templatesHashPool[index].get();
}

LifetimePool::Pool& LifetimePool::AddPool(SceneObject& templateObject, int spawnCount) {
    LifetimePool& self = templatesPoolInstance();
    const int size = spawnCount > 0 ? spawnCount : self.initialSpawnCount;
    if (Pool* present = self.FindPool(templateObject)) {
        present->SetMaxObjects(size);
        return *present;
    }
    const auto pool = std::make_shared<Pool>(templateObject, *self.poolScene, size);
    // Added before it is populated, so a clone's construction hook that asks for the same template
    // finds this pool.
    self.templatesHashPool.Add(pool);
    pool->Populate();
    return *pool;
}

SceneObject& LifetimePool::GetInstance(SceneObject& templateObject, Transform* parent) {
    const Transform& pose = templateObject.GetTransform();
    return GetInstance(templateObject, parent, pose.Position(), pose.Rotation());
}

SceneObject& LifetimePool::GetInstance(SceneObject& templateObject, Transform* parent, Vec3 position, Quat rotation) {
    LifetimePool& self = templatesPoolInstance();
    Pool* present = self.FindPool(templateObject);
    Pool& pool = present ? *present : AddPool(templateObject);

    SceneObject& object = pool.GetInstance(parent, position, rotation);
    for (ILifetimePoolable* poolable : PoolablesOf(object)) {
        self.pickPoolables.emplace_back(poolable);
    }
    self.instancesHashPool.Add(object.GetInstanceID(), &pool);
    return object;
}

bool LifetimePool::RestoreInstance(SceneObject& object) {
    if (templatesPoolInstance().TryRestore(object.GetInstanceID())) {
        return true;
    }
    Log::Exception(Exception("Cannot find object {} in pool", object.Name()));
    PutAway(object);
    return false;
}

bool LifetimePool::RestoreInstance(std::int32_t instanceID) {
    if (templatesPoolInstance().TryRestore(instanceID)) {
        return true;
    }
    // With only an id there is no object to put away.
    Log::Exception(Exception("Cannot find object in pool"));
    return false;
}

bool LifetimePool::TryRestore(std::int32_t instanceID) {
    Pool* pool = instancesHashPool.Contains(instanceID) ? instancesHashPool.At(instanceID) : nullptr;
    SceneObject* object = pool ? pool->GetObject(instanceID) : nullptr;
    if (!object) {
        return false;
    }
    instancesHashPool.Remove(instanceID);
    for (ILifetimePoolable* poolable : PoolablesOf(*object)) {
        // Otherwise LateUpdate would start a component that has been put away. Entries are
        // blanked, not erased, because its loop may be running and goes by position.
        std::ranges::replace(pickPoolables, Ref(poolable), Ref<ILifetimePoolable>());
    }
    pool->RestoreInstance(instanceID);
    return true;
}

} // namespace Mabrion::LifetimeManagement
