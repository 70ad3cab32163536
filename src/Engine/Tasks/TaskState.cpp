/*
 * Takes a task from pending to its single outcome and wakes the coroutines that await it, in the
 * order they began waiting and inside the completing call. A coroutine's promise holds a shared
 * pointer to its own state, so a suspended coroutine keeps itself alive until its frame is
 * destroyed.
 */
#include "Engine/Tasks/TaskState.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RunState.h"
#include "Engine/Tasks/TaskScheduler.h"

#include <utility>

namespace Engine::Detail {
namespace {

bool IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

TaskState::~TaskState() {
    // Reached when the last reference goes; asking for the result beforehand marks the failure as
    // observed.
    if (_status == TaskStatus::Faulted && !_isObserved) {
        Log::Exception(_error);
    }
}

void TaskState::ThrowUnlessSucceeded() {
    if (_status == TaskStatus::Succeeded) {
        return;
    }
    if (_status == TaskStatus::Pending) {
        throw InvalidOperationException("The task has not completed; await it");
    }
    _isObserved = true;
    // A task cancelled through `Fail` keeps its exception and rethrows that one.
    if (_error) {
        std::rethrow_exception(_error);
    }
    throw TaskCanceledException("The task was cancelled");
}

void TaskState::Fail(std::exception_ptr error) {
    if (_status == TaskStatus::Pending) {
        _error = std::move(error);
        Complete(IsCancellation(_error) ? TaskStatus::Canceled : TaskStatus::Faulted);
    }
}

void TaskState::Complete(TaskStatus status) {
    if (_status != TaskStatus::Pending) {
        return;
    }
    // A resumed waiter may release the last other reference to this task while the loop still
    // runs.
    const auto keepAlive = shared_from_this();
    _status = status;
    for (const auto& entry : std::exchange(_waiters, {})) {
        if (const auto waiter = entry.lock()) {
            waiter->Wake();
        }
    }
}

void TaskState::WaitFor(TaskState& other) {
    // Weak, so that a coroutine dropped in the meantime is skipped instead of resumed.
    other._waiters.push_back(weak_from_this());
}

void TaskState::Wake() {
    // The object may have gone since the last sweep, so it is checked again right before resuming.
    if (IsOrphan()) {
        DropCoroutine();
        Cancel();
    } else if (_frame) {
        _frame.resume();
    }
}

void TaskState::AttachCoroutine(std::coroutine_handle<> frame, ObjectHandle owner) {
    _frame = frame;
    _owner = owner;
}

void TaskState::SuspendCoroutine(TaskState& awaited) {
    // Tracked at the first suspension only; a coroutine that runs through without suspending is
    // never listed.
    if (!std::exchange(_isScheduled, true)) {
        RunState<TaskScheduler>().Track(shared_from_this());
    }
    WaitFor(awaited);
}

// Out of line on purpose: inlined, its locals could be placed in the very frame that it frees.
void TaskState::FinishCoroutine() noexcept {
    // Destroying the frame releases the promise's reference, possibly the last, yet the outcome
    // must still be set afterwards.
    const auto keepAlive = shared_from_this();
    DropCoroutine();
    _error ? Fail(_error) : Succeed();
}

void TaskState::DropCoroutine() {
    if (_frame) {
        // The handle is cleared before the destruction, so a nested call from a local's destructor
        // finds nothing to destroy twice.
        std::exchange(_frame, {}).destroy();
    }
}

} // namespace Engine::Detail
