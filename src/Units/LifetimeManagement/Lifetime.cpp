/*
 * Keeps one registry component for the current run and builds from the registered types the nodes
 * that reports travel through. A report or a callback registration goes to TreeOf, which gets the
 * registry from Instance, made on demand, and looks up the node for the type. The run state holds
 * the instance and a running flag; once the flag is down, TreeOf gives null and callers do
 * nothing. The nodes are built in two passes, since links between types need both ends to exist.
 */
#include "Units/LifetimeManagement/Lifetime.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RunState.h"
#include "Engine/Scene/World.h"

using namespace Engine;

namespace Mabrion::LifetimeManagement {
namespace {

struct Registry {
    // Starts true so that Instance can make the registry before an OnCreate has run.
    bool isRunning = true;
    Ref<Lifetime> instance;
};

} // namespace

REGISTER_TYPE(Lifetime, Behaviour);

void Lifetime::Describe(Fields<Lifetime>& fields) {
    fields.StartUpHook(InitializeOnLoad);
}

bool Lifetime::IsRunning() {
    return RunStateStore::IsRunning() && RunState<Registry>().isRunning;
}

Lifetime* Lifetime::Instance() {
    if (!IsRunning()) {
        return nullptr;
    }
    Ref<Lifetime>& instance = RunState<Registry>().instance;
    if (!instance) {
        // One that is placed in a scene may not have had its creation callback yet.
        Lifetime* const placed = World::Current().FindComponent<Lifetime>();
        instance = placed ? *placed : SceneObject::Create("Lifetime").AddComponent<Lifetime>();
        // OnCreate calls this too; whichever comes second finds the nodes there and returns.
        instance->ConstructTypes();
    }
    return instance.Get();
}

void Lifetime::OnConstructed(ILifetime& object) {
    if (DelegateTreeBase* node = TreeOf(TypeOf(object))) {
        node->InvokeConstructed(object);
    }
}

void Lifetime::OnInitialized(ILifetime& object) {
    if (DelegateTreeBase* node = TreeOf(TypeOf(object))) {
        node->InvokeInitialized(object);
    }
}

void Lifetime::OnDisposed(ILifetime& object) {
    if (DelegateTreeBase* node = TreeOf(TypeOf(object))) {
        node->InvokeDisposed(object);
    }
}

void Lifetime::OnDestroyed(ILifetime& object) {
    // Without the instance check, TreeOf would make a whole new registry just to remove entries
    // that it cannot have.
    if (IsRunning() && RunState<Registry>().instance) {
        TreeOf(TypeOf(object))->InvokeDestroyed(object);
    }
}

void Lifetime::AddConstructedCallback(const Type& type, Callback<ILifetime> callback) {
    if (DelegateTreeBase* node = TreeOf(type)) {
        node->GeneralCallbacks(Constructed).Add(std::move(callback)).Release();
    }
}

void Lifetime::AddInitializedCallback(const Type& type, Callback<ILifetime> callback) {
    if (DelegateTreeBase* node = TreeOf(type)) {
        node->GeneralCallbacks(Initialized).Add(std::move(callback)).Release();
    }
}

void Lifetime::AddDisposedCallback(const Type& type, Callback<ILifetime> callback) {
    if (DelegateTreeBase* node = TreeOf(type)) {
        node->GeneralCallbacks(Disposed).Add(std::move(callback)).Release();
    }
}

// Reaches only callbacks added by type object; those added through the templates are kept in a
// separate signal.
void Lifetime::RemoveInitializedCallback(const Type& type, const Callback<ILifetime>& callback) {
    if (DelegateTreeBase* node = TreeOf(type)) {
        node->GeneralCallbacks(Initialized).Remove(callback);
    }
}

void Lifetime::RemoveDisposedCallback(const Type& type, const Callback<ILifetime>& callback) {
    if (DelegateTreeBase* node = TreeOf(type)) {
        node->GeneralCallbacks(Disposed).Remove(callback);
    }
}

void Lifetime::InitializeOnLoad() {
    Registry& registry = RunState<Registry>();
    // Raises the flag if no instance is held and otherwise leaves it: false with no instance
    // becomes true, false with an instance stays false.
    registry.isRunning |= !registry.instance;
}

void Lifetime::OnCreate() {
    Registry& registry = RunState<Registry>();
    registry.isRunning = true;
    // Instance may have stored this very component before its creation callback, so only a
    // different one makes this a duplicate.
    if (registry.instance && registry.instance.Get() != this) {
        Destroy(GetSceneObject());
        return;
    }
    registry.instance = this;
    GetSceneObject().KeepAcrossScenes();
    ConstructTypes();
}

void Lifetime::StopIfInUse() const {
    Registry& registry = RunState<Registry>();
    // A duplicate that OnCreate discards also gets here when it is destroyed, and must not stop
    // the registry in use.
    if (registry.instance.Get() == this) {
        registry.isRunning = false;
    }
}

void Lifetime::ConstructTypes() {
    // Types registered after the first build get no node.
    if (!_delegateTrees.empty()) {
        return;
    }
    AddTreeType(TypeOf<ILifetime>());
    for (const Type* type : Type::Registered()) {
        AddTreeType(*type);
    }
    ConstructTrees();
}

DelegateTreeBase* Lifetime::AddTreeType(const Type& type) {
    if (!type.Is(TypeOf<ILifetime>())) {
        return nullptr;
    }
    if (const auto* known = _delegateTrees.Find(&type)) {
        return known->get();
    }

    // The node lives on the heap, so the pointer stays good while the recursive calls below add to
    // the map.
    DelegateTreeBase* const node = _delegateTrees.Add(&type, std::make_unique<DelegateTreeBase>(type)).get();
    const auto addSupertype = [&](const Type* supertype) {
        if (DelegateTreeBase* above = AddTreeType(*supertype)) {
            node->AddSupertype(*above);
        }
    };
    // Takes in the whole chain, not just the direct base: for C derived from B derived from A, C's
    // node gets B and then A. Ancestors that are not lifetime types are skipped.
    for (const Type* ancestor = type.BaseClass(); ancestor; ancestor = ancestor->BaseClass()) {
        addSupertype(ancestor);
    }
    std::ranges::for_each(type.Interfaces(), addSupertype);
    return node;
}

void Lifetime::ConstructTrees() {
    for (const auto& [type, node] : _delegateTrees) {
        for (const Type* interface : type->Interfaces()) {
            const Type* const subject = interface->OwnMembers().typeArgument;
            if (!subject || !interface->Is(TypeOf<ILifetimeListener>())) {
                continue;
            }
            if (const auto* subjectNode = _delegateTrees.Find(subject)) {
                node->AddSubject(**subjectNode, *interface);
            } else if (interface->Is(TypeOf<IPerceiverBase>()) || subject->Is(TypeOf<ILifetime>())) {
                // Logged rather than thrown, so the remaining types still get linked. It is
                // reached when a perceiver's subject has no node, or when an observer's subject is
                // a lifetime type without one; other observers pass in silence.
                Log::Exception(Exception());
            }
        }
        node->LinkList();
    }
    // Waits for the loop above to end, so that the lists have all their sublists by then.
    for (const auto& [type, node] : _delegateTrees) {
        node->ListBase()->Construct();
    }
}

DelegateTreeBase* Lifetime::TreeOf(const Type& type) {
    const Lifetime* const registry = Instance();
    if (!registry) {
        return nullptr;
    }
    const auto* node = registry->_delegateTrees.Find(&type);
    // Throws for an unknown type, so that null can mean just one thing to callers: the registry is
    // not running.
    return node ? node->get() : throw KeyNotFoundException("{} is not a registered lifetime type", type.FullName());
}

bool Lifetime::HasReached(const ILifetime& instance, LifetimeStep step) {
    // Disposed gives false whatever the state, so a disposal callback is not called at the moment
    // it is added.
    return step == Constructed ? instance.IsLifetimeConstructed()
                               : step == Initialized && instance.IsLifetimeInitialized();
}

} // namespace Mabrion::LifetimeManagement
