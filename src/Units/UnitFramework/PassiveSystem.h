#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Units/LifetimeManagement/LifetimeBehaviour.h"
#include "Units/LifetimeManagement/LifetimeListener.h"
#include "Units/UnitFramework/IAbility.h"

namespace Mabrion::UnitFramework {

/// The heartbeat of the battle: lets every active passive ability act once a frame. One that becomes active meanwhile
/// waits for the next frame, and one that fails does not stop the others.
class PassiveSystem final : public LifetimeManagement::LifetimeBehaviour,
                            public LifetimeManagement::ILifetimePerceiver<IPassiveAbility> {
public:
    static void Describe(Engine::Fields<PassiveSystem>& fields);
    static void CreateInstance();

private:
    void Update() override;

    void OnConstructed(IPassiveAbility& ability) override;
    void OnInitialized(IPassiveAbility& /*ability*/) override {}
    void OnDisposed(IPassiveAbility& ability) override;
    void OnAbilityActivated(IAbilityBase& ability);
    void OnAbilityDeactivated(IAbilityBase& ability);

    /// Its order is the order in which the fighters act.
    Engine::OrderedSet<Engine::Ref<IPassiveAbility>> _activeAbilities;
    /// The current frame's copy, kept for its memory.
    std::vector<Engine::Ref<IPassiveAbility>> _acting;
};

} // namespace Mabrion::UnitFramework
