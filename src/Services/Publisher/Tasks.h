#pragma once

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Log.h"
#include "Engine/Tasks/Waits.h"
#include "Services/Publisher/OperationResult.h"
#include "Services/Publisher/Timer.h"

/// Polling waits with deadlines on the wall clock, and wrappers that keep a task from failing. A wait asks its
/// condition at once and then once a frame.
namespace Ostrel::Common::Async::Tasks {

struct WaitOutcome {
    bool timedOut = false;
    bool cancelled = false;

    bool operator==(const WaitOutcome&) const = default;
};

template <class T>
struct TimedResult {
    bool timedOut = false;
    T value{};
};

Engine::Task<> WaitWhile(std::function<bool()> waiter);
Engine::Task<> WaitUntil(std::function<bool()> waiter);

/// In each pass the deadline is tested first, then the token, then the condition.
Engine::Task<WaitOutcome> WaitWhileOrTimeout(std::function<bool()> waiter, TimeSpan timeout,
                                             Engine::CancellationToken token);
/// With a deadline of 30 seconds.
Engine::Task<WaitOutcome> WaitWhileOrTimeout(std::function<bool()> waiter, Engine::CancellationToken token);
Engine::Task<WaitOutcome> WaitUntilOrTimeout(std::function<bool()> waiter, TimeSpan timeout,
                                             Engine::CancellationToken token);

/// Waits while the condition holds; fails with `TimeoutException` at the deadline.
Engine::Task<> WaitOrThrow(std::function<bool()> waiter, TimeSpan timeout);

template <class T>
Engine::Task<TimedResult<T>> WaitOrTimeout(Engine::Task<T> task, TimeSpan timeout) {
    const WaitOutcome outcome = co_await WaitUntilOrTimeout([task] { return task.IsCompleted(); }, timeout, {});
    co_return outcome.timedOut ? TimedResult<T>{true} : TimedResult<T>{false, task.GetResult()};
}

/// The primary's outcome if it comes in time, else the secondary's. Neither is cancelled.
template <class T>
Engine::Task<T> PrimaryOrSecondary(Engine::Task<T> primary, Engine::Task<T> secondary, TimeSpan timeout) {
    const WaitOutcome outcome = co_await WaitUntilOrTimeout([primary] { return primary.IsCompleted(); }, timeout, {});
    const Engine::Task<T> chosen = outcome.timedOut ? secondary : primary;
    co_return co_await chosen;
}

/// Always succeeds. A failure is logged, a cancellation is not.
Engine::Task<> Catch(Engine::Task<> task);

/// As above, with an empty value after a failure or a cancellation.
template <class T>
    requires(!std::is_void_v<T>)
Engine::Task<T> Catch(Engine::Task<T> task) {
    co_await Catch(Engine::Task<>(task));
    co_return task.Status() == Engine::TaskStatus::Succeeded ? task.GetResult() : T{};
}

/// The task's outcome as a result. Nothing is logged.
template <class T>
Engine::Task<Operations::OperationResult<T>> CatchAsync(Engine::Task<T> task) {
    std::string message;
    try {
        co_return Operations::OperationResult<T>(co_await task);
    } catch (const Engine::TaskCanceledException&) {
        message = "TaskCanceledException";
    } catch (const Engine::OperationCanceledException&) {
        message = "OperationCanceledException";
    } catch (const std::exception& error) {
        message = error.what();
    }
    co_return Operations::OperationResult<T>(T{}, false, message);
}

} // namespace Ostrel::Common::Async::Tasks
