/*
 * Suspends the caller until a polled condition changes, with or without a deadline and a
 * cancellation token. The waits with a deadline all run through one loop, which reports its end in
 * a `WaitOutcome`; both flags false means that the condition ended the wait. `WaitOrThrow` turns a
 * timeout into an exception.
 */
#include "Services/Publisher/Tasks.h"

namespace Ostrel::Common::Async::Tasks {

using Engine::CancellationToken;
using Engine::Task;

Task<> WaitWhile(std::function<bool()> waiter) {
    return Engine::WaitUntil(std::not_fn(std::move(waiter)));
}

Task<> WaitUntil(std::function<bool()> waiter) {
    return Engine::WaitUntil(std::move(waiter));
}

Task<WaitOutcome> WaitWhileOrTimeout(std::function<bool()> waiter, TimeSpan timeout, CancellationToken token) {
    // Asked before the timer, so that a token cancelled beforehand gives `cancelled` even with a
    // zero timeout, which would otherwise give `timedOut`.
    if (token.IsCancellationRequested()) {
        co_return WaitOutcome{.cancelled = true};
    }
    const Timer timer(timeout);
    while (timer.IsWorking()) {
        if (token.IsCancellationRequested() || !waiter()) {
            // The token is read again because the condition itself may have cancelled it.
            co_return WaitOutcome{.cancelled = token.IsCancellationRequested()};
        }
        co_await Engine::NextFrame();
    }
    // Both flags are set if the token was cancelled in the frame in which the deadline passed.
    co_return WaitOutcome{.timedOut = true, .cancelled = token.IsCancellationRequested()};
}

Task<WaitOutcome> WaitWhileOrTimeout(std::function<bool()> waiter, CancellationToken token) {
    return WaitWhileOrTimeout(std::move(waiter), std::chrono::seconds(30), std::move(token));
}

Task<WaitOutcome> WaitUntilOrTimeout(std::function<bool()> waiter, TimeSpan timeout, CancellationToken token) {
    return WaitWhileOrTimeout(std::not_fn(std::move(waiter)), timeout, std::move(token));
}

Task<> WaitOrThrow(std::function<bool()> waiter, TimeSpan timeout) {
    const WaitOutcome outcome = co_await WaitWhileOrTimeout(std::move(waiter), timeout, {});
    if (outcome.timedOut) {
        throw Engine::TimeoutException("[{0}]: Timeout threshold [{1}] reached", "WaitOrThrow", ToString(timeout));
    }
}

Task<> Catch(Task<> task) {
    try {
        co_await task;
    } catch (const Engine::OperationCanceledException&) {
        co_return;
    } catch (...) {
        Engine::Log::Exception(std::current_exception());
    }
}

} // namespace Ostrel::Common::Async::Tasks
