#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Units/LifetimeManagement/InstanceIdList.h"

namespace Mabrion::LifetimeManagement {

/// Clones templates ahead of need and takes the clones back instead of destroying them. The poolable components of a
/// clone are constructed while it waits, started by the end of the frame in which it is handed out, and released when
/// it returns. The static operations find or make the pool component.
class LifetimePool final : public Engine::Behaviour {
public:
    /// The clones of one template. Those that get destroyed are forgotten.
    class Pool final : public IEngineObject {
    public:
        Pool(Engine::SceneObject& templateObject, Engine::Scene& scene, int maxObjects);

        /// That of the template.
        std::int32_t GetInstanceID() const override { return templateInstanceID; }

        int MaxObjects() const { return maxObjects; }
        /// Only ever raises it.
        void SetMaxObjects(int value);

        void InstantiateObject();
        /// Clones until it has one more than `MaxObjects`.
        void Populate();
        /// Adds one clone to the reserve beyond `MaxObjects`; false once that is full.
        bool PrePopulate();

        Engine::SceneObject& GetInstance(Engine::Transform* parent, Engine::Vec3 position, Engine::Quat rotation);
        /// Throws `ArgumentException` for an object that is not handed out.
        void RestoreInstance(Engine::SceneObject& object) { RestoreInstance(object.GetInstanceID()); }
        void RestoreInstance(std::int32_t instanceID);
        /// Null unless it is handed out.
        Engine::SceneObject* GetObject(std::int32_t instanceID) const;
        void RestoreObject(Engine::SceneObject&) {}

    private:
        /// Forgets the destroyed clones, and counts the others.
        int CountLiving();

        Engine::Ref<Engine::SceneObject> templateObject;
        std::int32_t templateInstanceID;
        Engine::Ref<Engine::Scene> targetScene;
        InstanceIdList<Engine::SceneObject> inPoolObjects;
        InstanceIdList<Engine::SceneObject> outOfPoolObjects;
        int maxObjects;
        int additionalObjects = 5;
    };

    /// The most objects that data may have a pool make ahead for one template.
    static constexpr int MOST_INITIAL_SPAWN_COUNT = 10'000;

    static void Describe(Engine::Fields<LifetimePool>& fields);

    /// Makes the template's pool or enlarges it. A count of 0 or less stands for `initialSpawnCount`.
    static Pool& AddPool(Engine::SceneObject& templateObject, int spawnCount = 0);

    /// In the template's own pose.
    static Engine::SceneObject& GetInstance(Engine::SceneObject& templateObject, Engine::Transform* parent);
    static Engine::SceneObject& GetInstance(Engine::SceneObject& templateObject, Engine::Transform* parent,
                                            Engine::Vec3 position, Engine::Quat rotation);

    /// False, with an entry in the log, for an object that was not handed out. It is released and deactivated anyway.
    static bool RestoreInstance(Engine::SceneObject& object);
    static bool RestoreInstance(std::int32_t instanceID);

private:
    static LifetimePool& templatesPoolInstance();

    void OnCreate() override;
    void OnDestroy() override;
    void LateUpdate() override;

    Pool* FindPool(const Engine::SceneObject& templateObject) const;
    bool TryRestore(std::int32_t instanceID);

    std::vector<Engine::Ref<Engine::SceneObject>> templates;
    int initialSpawnCount = 10;

    std::vector<Engine::Ref<ILifetimePoolable>> pickPoolables;
    InterfacedInstanceIdList<Pool, std::shared_ptr<Pool>> templatesHashPool;
    Engine::OrderedMap<std::int32_t, Pool*> instancesHashPool;
    Engine::Ref<Engine::Scene> poolScene;
};

} // namespace Mabrion::LifetimeManagement
