#pragma once

#include "Engine/Tasks/Task.h"

#include <functional>
#include <utility>

namespace Engine {

class Component;

enum class RoutineStatus { Running, Finished, Failed, Stopped };

/// Names a started routine, to wait for it or stop it. An empty handle counts as finished.
class RoutineHandle {
public:
    RoutineHandle() = default;

    RoutineStatus Status() const;
    bool HasEnded() const { return Status() != RoutineStatus::Running; }
    /// No further step runs. A routine may stop itself, and then runs on to its next `co_yield`.
    void Stop() const;

    bool operator==(const RoutineHandle&) const = default;

private:
    friend class RoutineScheduler;

    struct State;

    std::shared_ptr<State> _state;
};

/// What a routine yields to say when it wants to go on.
class RoutineWait {
public:
    /// The next frame.
    RoutineWait() = default;
    /// When that routine has ended, in whatever way.
    RoutineWait(RoutineHandle routine);
    /// When the task has completed. Its failure becomes the routine's; after a cancellation the routine goes on.
    RoutineWait(Task<> task);
    /// When the object, which is asked once a frame, no longer wants to wait.
    template <class Condition>
        requires requires(Condition condition) { condition.KeepWaiting(); }
    RoutineWait(Condition condition) : _isOver([condition]() mutable { return !condition.KeepWaiting(); }) {}

    bool IsOver() const { return !_isOver || _isOver(); }

private:
    std::function<bool()> _isOver;
};

inline const RoutineWait NEXT_FRAME;

/// A coroutine of steps, at most one a frame, that does nothing until it is started and can be stopped at any
/// `co_yield`. Like a task, it is bound to the engine object that it is a member of.
class Routine {
public:
    struct promise_type {
        template <class... Arguments>
        explicit promise_type(Arguments&... arguments) : owner(Detail::CoroutineOwner(std::addressof(arguments)...)) {}

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        std::suspend_always yield_value(RoutineWait next) {
            wait = std::move(next);
            return {};
        }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        ObjectHandle owner;
        RoutineWait wait;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    ~Routine() {
        if (_frame) {
            _frame.destroy();
        }
    }

private:
    friend class RoutineScheduler;

    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// Runs the first step now. The routine is stopped when its host is destroyed; if it throws, that is logged.
RoutineHandle StartRoutine(const Component& host, Routine routine);

} // namespace Engine
