/*
 * Declares the component that ties event types to lists of instructions, with the list as a struct
 * of its own so that it can be a value in the dictionary. The keys of `instructions` decide which
 * launchers are fetched at injection and which listeners are added on enabling, and `_disposable`
 * holds those listeners until disabling.
 */
#pragma once

#include "Engine/Injection/Container.h"
#include "Engine/Input/EventTrigger.h"
#include "Events/DisposableActions/CompositeDisposable.h"
#include "Events/Utility/Serializables/SerializableDictionary.h"
#include "UI/YieldInstructions/IYieldInstructionLauncher.h"

namespace Trelvik::UIFramework::Components {

/// Instructions that start together.
struct YieldInstructionList {
    static void Describe(Engine::Fields<YieldInstructionList>& fields);

    YieldInstructions::InstructionArray List;
};

/// While enabled, launches instructions when pointer events reach the `EventTrigger` on its object.
class EventTriggerInstruction final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<EventTriggerInstruction>& fields);

private:
    void TakeLaunchers(Engine::Container& container);
    void OnEnable() override;
    void OnDisable() override { _disposable.Dispose(); }
    void Launch(Engine::EventTriggerType type);

    using LauncherPtr = std::shared_ptr<YieldInstructions::IYieldInstructionLauncher>;

    Utility::UniqueIdentifier::SerializableDictionary<Engine::EventTriggerType, YieldInstructionList> instructions;

    // Has the keys that `instructions` had at injection. A type added later would find no launcher
    // here when its event comes.
    Engine::OrderedMap<Engine::EventTriggerType, LauncherPtr> _launchers;
    DisposableActions::CompositeDisposable _disposable;
};

} // namespace Trelvik::UIFramework::Components
