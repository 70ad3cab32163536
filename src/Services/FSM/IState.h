#pragma once

#include "Engine/Tasks/Task.h"

namespace Trelvik::FSM {

/// A state of a `StateMachine`.
class IState {
public:
    virtual ~IState() = default;
    virtual Engine::Task<> OnExit() { return {}; }
};

/// A state that is entered without a payload.
class IDefaultState : public virtual IState {
public:
    virtual Engine::Task<> OnEnter() { return {}; }
};

/// A state that is entered with a payload. Register such a class with `IState` as its base.
template <class TPayload>
class IPayloadState : public virtual IState {
public:
    virtual Engine::Task<> OnEnter(TPayload /*target*/) { return {}; }
};

} // namespace Trelvik::FSM
