#include "Units/UnitFramework/ActivatorSystems.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RunState.h"

using namespace Engine;
using namespace Mabrion::LifetimeManagement;

namespace Mabrion::UnitFramework {

template <class Self, class Subject, class Activators>
void ActivatorSystem<Self, Subject, Activators>::Describe(Fields<ActivatorSystem>& fields) {
    fields.template Extends<LifetimeBehaviour, ILifetimePerceiver<Subject>>();
}

template <class Self, class Subject, class Activators>
Self* ActivatorSystem<Self, Subject, Activators>::Instance() {
    if (!RunState<State>().isRunning) {
        return nullptr;
    }
    Self::CreateInstance();
    return RunState<State>().instance.Get();
}

template <class Self, class Subject, class Activators>
void ActivatorSystem<Self, Subject, Activators>::AddActivator(Subject& subject, const Holder& activator) {
    if (Activators* component = Instance() ? Activators::For(subject) : nullptr) {
        component->AddActivator(activator);
    }
}

template <class Self, class Subject, class Activators>
bool ActivatorSystem<Self, Subject, Activators>::RemoveActivator(Subject& subject, const Holder& activator) {
    Activators* const component = Instance() ? Activators::For(subject) : nullptr;
    return component && component->RemoveActivator(activator);
}

template <class Self, class Subject, class Activators>
Self* ActivatorSystem<Self, Subject, Activators>::Create() {
    State& state = RunState<State>();
    if (state.instance) {
        return nullptr;
    }
    state.isRunning = true;
    SceneObject& object = SceneObject::Create(TypeOf<Self>().Name());
    state.instance = object.AddComponent<Self>();
    object.KeepAcrossScenes();
    return state.instance.Get();
}

template <class Self, class Subject, class Activators>
void ActivatorSystem<Self, Subject, Activators>::StopRunning() {
    RunState<State>().isRunning = false;
}

template class ActivatorSystem<ActiveUnitSystem, IActiveUnit, ActiveUnitComponent>;
template class ActivatorSystem<ActiveAbilitySystem, IActiveAbility, ActiveComponent>;

REGISTER_TYPE(ActiveUnitSystem, ActiveUnitSystem::ActivatorSystem);
REGISTER_TYPE(ActiveAbilitySystem, ActiveAbilitySystem::ActivatorSystem);

void ActiveUnitSystem::Describe(Fields<ActiveUnitSystem>& fields) {
    fields.StartUpHook(CreateInstance);
}

void ActiveUnitSystem::CreateInstance() {
    if (ActiveUnitSystem* system = Create()) {
        system->Start();
        Log::Info("Active unit system initialized");
    }
}

void ActiveAbilitySystem::Describe(Fields<ActiveAbilitySystem>& fields) {
    fields.StartUpHook(CreateInstance);
}

void ActiveAbilitySystem::CreateInstance() {
    if (Create()) {
        Log::Info("Active ability system initialized");
    }
}

void ActiveAbilitySystem::Dispose() {
    Log::Info("Destroyed {}", TypeOf<ActiveAbilitySystem>().Name());
    StopRunning();
}

bool ActiveComponentExtensions::IsAvailable(const IAbilityBase& ability) {
    const std::vector<Holder> deactivators = ability.GetDeactivators();
    return deactivators.empty() ||
           (deactivators.size() == 1 && deactivators.front().GetType() == &TypeOf<ActiveComponent>());
}

} // namespace Mabrion::UnitFramework
