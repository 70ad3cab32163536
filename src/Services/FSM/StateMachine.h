#pragma once

#include "Engine/Core/Type.h"
#include "Events/DisposableActions/DisposableAction.h"
#include "Services/FSM/IState.h"

#include <unordered_map>

namespace Trelvik::FSM {

/// Holds one state of each class and enters them by class, awaiting the old one's exit and the new one's entry.
/// Transitions are not queued: one that starts during another runs beside it.
class StateMachine {
public:
    virtual ~StateMachine() = default;

    /// Raised when an entry has completed. By then another transition may have moved `CurrentState` on.
    DisposableActions::DisposableAction<> StateChanged;

    /// Changes as a transition begins; null before the first.
    IState* CurrentState() const { return _currentState; }

    /// The state must outlive the machine's transitions. Throws `DuplicateKeyException` for a second of one class.
    void AddState(IState& state);

    /// Does nothing if the current state is a `TState`. Nobody need await it: a failure is logged.
    template <std::derived_from<IDefaultState> TState>
    Engine::Task<> Enter() {
        return Transition<TState>([](IDefaultState& state) { return state.OnEnter(); });
    }

    /// The argument only names the class; the registered state is entered.
    template <std::derived_from<IDefaultState> TState>
    Engine::Task<> Enter(const TState& /*state*/) {
        return Enter<TState>();
    }

    template <class TState, class TPayload>
        requires std::derived_from<TState, IPayloadState<TPayload>>
    Engine::Task<> Enter(TPayload payload) {
        return Transition<TState>([payload](IPayloadState<TPayload>& state) { return state.OnEnter(payload); });
    }

private:
    template <class TState, class Entry>
    Engine::Task<> Transition(Entry enter) {
        if (dynamic_cast<TState*>(_currentState)) {
            co_return;
        }
        TState& next = GetState<TState>();
        if (IState* previous = std::exchange(_currentState, &next)) {
            co_await previous->OnExit();
        }
        co_await enter(next);
        StateChanged.Invoke();
    }

    template <class TState>
    TState& GetState() const {
        return dynamic_cast<TState&>(GetState(Engine::TypeOf<TState>()));
    }
    IState& GetState(const Engine::Type& type) const;

    std::unordered_map<const Engine::Type*, IState*> _states;
    IState* _currentState = nullptr;
};

} // namespace Trelvik::FSM
