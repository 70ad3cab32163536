#pragma once

#include "Units/LifetimeManagement/LifetimeListener.h"
#include "Units/UnitFramework/IUnit.h"

namespace Mabrion::UnitFramework {

/// Holds a unit or an ability off for as long as nobody has registered as its activator. `Self` is the derived class.
template <class Self, class Subject>
class ActivatorComponent : public Engine::Behaviour, public LifetimeManagement::ILifetimeObserver<Subject> {
public:
    /// The subject's component, on the subject's own object: the one it has, else a free one, else a new one.
    /// Logs an exception and returns null if the subject is not a component.
    static Self* For(Subject& subject);

    void AddActivator(const Holder& activator);
    /// Returns whether it was one.
    bool RemoveActivator(const Holder& activator);
    int ActivatorsCount() const { return _activators.Count(); }
    /// The class names of the activators that are not engine objects, for inspection.
    std::vector<std::string> objectActivators() const { return _activators.PlainTypeNames(); }

    Engine::Signal<Self&, const Holder&> ActivatorAdded;
    Engine::Signal<Self&, const Holder&> ActivatorRemoved;

protected:
    Engine::Ref<Subject> GetSubject() const { return _subject; }
    void SetSubject(Engine::Ref<Subject> subject);
    void UpdateState();

private:
    void OnInitialized(Subject& /*subject*/) final { UpdateState(); }
    void OnDisposed(Subject& subject) final;

    Engine::Ref<Subject> _subject;
    HolderList _activators;
};

class ActiveUnitComponent final : public ActivatorComponent<ActiveUnitComponent, IActiveUnit> {
public:
    Engine::Ref<IActiveUnit> GetUnit() const { return GetSubject(); }
    void SetUnit(Engine::Ref<IActiveUnit> unit) { SetSubject(unit); }

private:
    void OnConstructed(IActiveUnit& /*unit*/) override { UpdateState(); }
};

class ActiveComponent final : public ActivatorComponent<ActiveComponent, IActiveAbility>, public IAbilityComponent {
public:
    Engine::Ref<IActiveAbility> GetAbility() const { return GetSubject(); }
    void SetAbility(Engine::Ref<IActiveAbility> ability) { SetSubject(ability); }

private:
    void OnConstructed(IActiveAbility& /*ability*/) override {}
};

} // namespace Mabrion::UnitFramework
