#pragma once

#include "Units/LifetimeManagement/LifetimeBehaviour.h"
#include "Units/UnitFramework/ActivatorComponents.h"

namespace Mabrion::UnitFramework {

/// Gives every `Subject` the component that holds it off until it has an activator. It runs from its start-up hook on;
/// before that, its operations do nothing.
template <class Self, class Subject, class Activators>
class ActivatorSystem : public LifetimeManagement::LifetimeBehaviour,
                        public LifetimeManagement::ILifetimePerceiver<Subject> {
public:
    static void Describe(Engine::Fields<ActivatorSystem>& fields);

    /// Null while it is not running.
    static Self* Instance();

    static void AddActivator(Subject& subject, const Holder& activator);
    static bool RemoveActivator(Subject& subject, const Holder& activator);

protected:
    /// Returns the new system, or null if there is one already.
    static Self* Create();
    static void StopRunning();

    void OnConstructed(Subject& /*subject*/) override {}
    void OnInitialized(Subject& /*subject*/) override {}
    void OnDisposed(Subject& /*subject*/) override {}

private:
    struct State {
        bool isRunning = false;
        Engine::Ref<Self> instance;
    };
};

class ActiveUnitSystem final : public ActivatorSystem<ActiveUnitSystem, IActiveUnit, ActiveUnitComponent> {
public:
    static void Describe(Engine::Fields<ActiveUnitSystem>& fields);
    static void CreateInstance();

private:
    void OnInitialized(IActiveUnit& unit) override { ActiveUnitComponent::For(unit); }
};

class ActiveAbilitySystem final : public ActivatorSystem<ActiveAbilitySystem, IActiveAbility, ActiveComponent> {
public:
    static void Describe(Engine::Fields<ActiveAbilitySystem>& fields);
    static void CreateInstance();

private:
    void OnConstructed(IActiveAbility& ability) override { ActiveComponent::For(ability); }
    void Dispose() override;
};

namespace ActiveUnitExtensions {

inline void AddActivator(IActiveUnit& unit, const Engine::Object& activator) {
    ActiveUnitSystem::AddActivator(unit, &activator);
}

inline bool RemoveActivator(IActiveUnit& unit, const Engine::Object& activator) {
    return ActiveUnitSystem::RemoveActivator(unit, &activator);
}

} // namespace ActiveUnitExtensions

namespace ActiveComponentExtensions {

inline void AddActivator(IActiveAbility& ability, const Holder& activator) {
    ActiveAbilitySystem::AddActivator(ability, activator);
}

inline bool RemoveActivator(IActiveAbility& ability, const Holder& activator) {
    return ActiveAbilitySystem::RemoveActivator(ability, activator);
}

/// Whether nothing holds the ability off but, at most, the want of an activator.
bool IsAvailable(const IAbilityBase& ability);

} // namespace ActiveComponentExtensions
} // namespace Mabrion::UnitFramework
