#pragma once

#include "Services/Publisher/Tasks.h"

namespace Ostrel::Common::Async::Awaiters {

/// Waits for a task and never throws: a failure is logged, and then, as after a cancellation, the result is empty.
template <class T = void>
class AsyncAwaiter {
public:
    explicit AsyncAwaiter(Engine::Task<T> task) : _task(Tasks::Catch(std::move(task))) {}

    /// Completes once `waiter` returns false.
    explicit AsyncAwaiter(std::function<bool()> waiter)
        requires std::is_void_v<T>
        : AsyncAwaiter(Tasks::WaitWhile(std::move(waiter))) {}

    bool IsCompleted() const { return _task.IsCompleted(); }

    /// Calls it at once if the task has completed already.
    // Moved into Continue, through a call that the check cannot follow in a template.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    void OnCompleted(Engine::Delegate<> continuation) const {
        Engine::Detach(Continue(_task, std::move(continuation)));
    }

    /// Throws `InvalidOperationException` before completion, because blocking would stop the loop that completes it.
    T GetResult() const { return _task.GetResult(); }

    auto operator co_await() const { return _task.operator co_await(); }

private:
    static Engine::Task<> Continue(Engine::Task<> task, Engine::Delegate<> continuation) {
        co_await task;
        continuation();
    }

    Engine::Task<T> _task;
};

/// Something that can follow `co_await`, any number of times, on the main thread.
template <class T = void>
class IAwaitable {
public:
    virtual ~IAwaitable() = default;
    virtual AsyncAwaiter<T> GetAwaiter() const = 0;

    auto operator co_await() const { return GetAwaiter().operator co_await(); }
};

} // namespace Ostrel::Common::Async::Awaiters
