#pragma once

#include "Engine/Tasks/TaskState.h"

#include <functional>

namespace Engine {

template <class T = void>
class Task;

namespace Detail {

template <class Result, class State>
struct TaskPromiseBase {
    struct FinalAwaiter : std::suspend_always {
        void await_suspend(std::coroutine_handle<>) const noexcept { state->FinishCoroutine(); }

        TaskState* state;
    };

    template <class... Arguments>
    explicit TaskPromiseBase(Arguments&... arguments) : owner(CoroutineOwner(std::addressof(arguments)...)) {}

    std::suspend_never initial_suspend() const { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {{}, state.get()}; }
    void unhandled_exception() const { state->RecordCoroutineFailure(); }

    template <class Promise>
    Task<Result> Begin(Promise& promise) {
        state->AttachCoroutine(std::coroutine_handle<Promise>::from_promise(promise), owner);
        return Task<Result>(state);
    }

    std::shared_ptr<State> state = std::make_shared<State>();
    ObjectHandle owner;
};

template <class T>
struct TaskAwaiter {
    bool await_ready() const { return task.IsCompleted(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const {
        frame.promise().state->SuspendCoroutine(*task.State());
    }
    T await_resume() const { return task.GetResult(); }

    Task<T> task;
};

} // namespace Detail

/// Work that completes on the main loop. As a coroutine it starts at once and runs on whether or not the task is
/// kept; a failure that nobody awaits is logged. Copies share one outcome, and any number may await it. A task is
/// awaited or handed to `Detach`, never dropped unsaid.
///
/// A coroutine that is a member of an engine object is never resumed once the object is gone: its task ends as
/// cancelled. Coroutines take their arguments by value, and no capturing lambda is one.
template <>
class [[nodiscard]] Task<void> {
public:
    struct promise_type : Detail::TaskPromiseBase<void, Detail::TaskState> {
        using TaskPromiseBase::TaskPromiseBase;
        Task get_return_object();
        void return_void() const {}
    };

    /// A task that has succeeded already.
    Task() = default;
    explicit Task(std::shared_ptr<Detail::TaskState> state) : _state(std::move(state)) {}

    TaskStatus Status() const { return _state ? _state->Status() : TaskStatus::Succeeded; }
    bool IsCompleted() const { return Status() != TaskStatus::Pending; }

    /// Throws the failure of a completed task, or `TaskCanceledException`.
    void GetResult() const {
        if (_state) {
            _state->ThrowUnlessSucceeded();
        }
    }

    Detail::TaskAwaiter<void> operator co_await() const;

    const std::shared_ptr<Detail::TaskState>& State() const { return _state; }

private:
    std::shared_ptr<Detail::TaskState> _state;
};

inline Task<> Task<>::promise_type::get_return_object() {
    return Begin(*this);
}

inline Detail::TaskAwaiter<void> Task<>::operator co_await() const {
    return {*this};
}

/// A task with a result.
template <class T>
class [[nodiscard]] Task : public Task<> {
public:
    struct promise_type : Detail::TaskPromiseBase<T, Detail::ResultState<T>> {
        using Detail::TaskPromiseBase<T, Detail::ResultState<T>>::TaskPromiseBase;
        Task get_return_object() { return this->Begin(*this); }
        void return_value(T value) { this->state->result.emplace(std::move(value)); }
    };

    explicit Task(std::shared_ptr<Detail::ResultState<T>> state) : Task<>(std::move(state)) {}

    static Task FromResult(T value) { co_return std::move(value); }

    T GetResult() const {
        Task<>::GetResult();
        return *static_cast<const Detail::ResultState<T>&>(*State()).result;
    }

    Detail::TaskAwaiter<T> operator co_await() const { return {*this}; }
};

/// Lets a task run on with nobody awaiting it. Its failure is logged, as is every failure that nobody asks about.
inline void Detach(const Task<>& task) {
    static_cast<void>(task);
}

namespace Detail {

/// Calls a function whose result has nowhere to go, such as a listener's. A task that it returns runs on detached.
template <class Function, class... Args>
void CallDetached(Function&& function, Args&&... args) {
    if constexpr (std::is_convertible_v<std::invoke_result_t<Function, Args...>, const Task<>&>) {
        Detach(std::invoke(std::forward<Function>(function), std::forward<Args>(args)...));
    } else {
        std::invoke(std::forward<Function>(function), std::forward<Args>(args)...);
    }
}

} // namespace Detail

/// Makes a task out of a callback. Whoever awaits it goes on inside the call that completes it; only the first such
/// call counts.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(_state); }

    template <class... Value>
    void SetResult(Value&&... value) const {
        if constexpr (!std::is_void_v<T>) {
            if (_state->Status() == TaskStatus::Pending) {
                _state->result.emplace(std::forward<Value>(value)...);
            }
        }
        _state->Succeed();
    }
    void SetException(std::exception_ptr error) const { _state->Fail(std::move(error)); }
    void SetCanceled() const { _state->Cancel(); }

private:
    using State = std::conditional_t<std::is_void_v<T>, Detail::TaskState, Detail::ResultState<T>>;

    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace Engine
