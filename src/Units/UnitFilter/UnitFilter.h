#pragma once

#include "Events/DisposableActions/CompositeDisposable.h"
#include "Events/DisposableActions/DisposableAction.h"
#include "Units/LifetimeManagement/Lifetime.h"
#include "Units/UnitFramework/Unit.h"

namespace Mabrion::UnitFramework {

using AbilityTypes = std::vector<const Engine::Type*>;

/// The live set of the units that have all of some abilities, none of some others, and pass a rule. A unit is judged
/// when the filter is built, when the unit is initialized, and when an ability of a named type is initialized or
/// disposed. Once disposed or dropped, the filter follows nothing any more.
///
///     const auto fighters = NewFilter<GameUnit>().With<FightAbility>().Build();
///     for (const Engine::Ref<GameUnit>& fighter : *fighters) { ... }
template <class TUnit>
class UnitFilter final : public Engine::IDisposable, public Engine::Object {
public:
    using Rule = std::function<bool(TUnit&)>;
    template <class... Payload>
    using Event = Trelvik::DisposableActions::DisposableAction<Payload...>;

    UnitFilter(AbilityTypes include, AbilityTypes exclude, Rule additionalRule)
        : _include(std::move(include)), _exclude(std::move(exclude)), _additionalRule(std::move(additionalRule)) {
        if (const auto units = Lifetime::GetList<TUnit>()) {
            for (TUnit& unit : *units) {
                ManageUnit(unit);
            }
            // Last, so that a rule that throws leaves nothing registered.
            Register();
        }
    }

    ~UnitFilter() override { Dispose(); }

    /// It keeps its last members, which may be destroyed in time.
    void Dispose() override {
        if (!std::exchange(_registry, nullptr)) {
            return;
        }
        Lifetime::RemoveInitializedCallback<TUnit>({this, &UnitFilter::ManageUnit});
        Lifetime::RemoveDisposedCallback<TUnit>({this, &UnitFilter::RemoveUnit});
        ForEachNamedType([this](const Engine::Type& type) {
            Lifetime::RemoveInitializedCallback(type, _onAbilityChanged);
            Lifetime::RemoveDisposedCallback(type, _onAbilityChanged);
        });
    }

    int Count() const { return int(_units.size()); }
    auto begin() const { return _units.begin(); }
    auto end() const { return _units.end(); }

    /// Raised on every change, before the event that names the unit.
    Event<>& ChangedAction() { return _changedAction; }
    Event<Engine::Ref<TUnit>>& AddedAction() { return _addedAction; }
    Event<Engine::Ref<TUnit>>& RemovedAction() { return _removedAction; }

private:
    using Lifetime = LifetimeManagement::Lifetime;

    void Register() {
        _registry = Lifetime::Instance();
        Lifetime::AddInitializedCallback<TUnit>({this, &UnitFilter::ManageUnit});
        Lifetime::AddDisposedCallback<TUnit>({this, &UnitFilter::RemoveUnit});
        ForEachNamedType([this](const Engine::Type& type) {
            Lifetime::AddInitializedCallback(type, _onAbilityChanged);
            Lifetime::AddDisposedCallback(type, _onAbilityChanged);
        });
    }

    void ForEachNamedType(const auto& action) const {
        for (const AbilityTypes* types : {&_include, &_exclude}) {
            for (const Engine::Type* type : *types) {
                action(*type);
            }
        }
    }

    void OnAbilityChanged(LifetimeManagement::ILifetime& object) {
        const auto* ability = dynamic_cast<IAbility<TUnit>*>(&object);
        if (ability && ability->GetUnit()) {
            ManageUnit(*ability->GetUnit());
        }
    }

    void ManageUnit(TUnit& unit) {
        const auto has = [&](const Engine::Type* type) { return unit.HasAbility(*type); };
        if (std::ranges::any_of(_exclude, has) || !std::ranges::all_of(_include, has) ||
            !IsSatisfiedAdditionalRule(unit)) {
            RemoveUnit(unit);
        } else if (_units.Add(unit)) {
            Announce(_addedAction, unit);
        }
    }

    void RemoveUnit(TUnit& unit) {
        if (_units.Remove(unit)) {
            Announce(_removedAction, unit);
        }
    }

    bool IsSatisfiedAdditionalRule(TUnit& unit) const { return !_additionalRule || _additionalRule(unit); }

    void Announce(Event<Engine::Ref<TUnit>>& event, TUnit& unit) {
        // A listener may drop the filter.
        const Engine::ObjectHandle self = Handle();
        _changedAction.Invoke();
        if (self.IsAlive()) {
            event.Invoke(unit);
        }
    }

    AbilityTypes _include;
    AbilityTypes _exclude;
    Rule _additionalRule;
    Engine::OrderedSet<Engine::Ref<TUnit>> _units;

    Event<> _changedAction;
    Event<Engine::Ref<TUnit>> _addedAction;
    Event<Engine::Ref<TUnit>> _removedAction;

    /// Set while its callbacks are registered.
    Engine::Ref<Lifetime> _registry;
    Engine::Delegate<LifetimeManagement::ILifetime&> _onAbilityChanged{this, &UnitFilter::OnAbilityChanged};
};

/// Describes a filter. Each call replaces what an earlier one of its kind has set.
template <class TUnit>
struct UnitFilterCreateContext {
    AbilityTypes Includes;
    AbilityTypes Excludes;
    typename UnitFilter<TUnit>::Rule AdditionalRule;

    template <class... Abilities>
    UnitFilterCreateContext With() const {
        return With({&Engine::TypeOf<Abilities>()...});
    }
    UnitFilterCreateContext With(AbilityTypes types) const { return {std::move(types), Excludes, AdditionalRule}; }

    template <class... Abilities>
    UnitFilterCreateContext Without() const {
        return Without({&Engine::TypeOf<Abilities>()...});
    }
    UnitFilterCreateContext Without(AbilityTypes types) const { return {Includes, std::move(types), AdditionalRule}; }

    UnitFilterCreateContext WithAdditionalRule(typename UnitFilter<TUnit>::Rule rule) const {
        return {Includes, Excludes, std::move(rule)};
    }

    /// A group keeps the filter alive until it disposes it.
    [[nodiscard]] std::shared_ptr<UnitFilter<TUnit>>
    Build(Trelvik::DisposableActions::IGroupedDisposable* disposable = nullptr) const {
        auto filter = std::make_shared<UnitFilter<TUnit>>(Includes, Excludes, AdditionalRule);
        if (disposable) {
            disposable->Add(filter);
        }
        return filter;
    }
};

template <class TUnit>
UnitFilterCreateContext<TUnit> NewFilter() {
    return {};
}

} // namespace Mabrion::UnitFramework
