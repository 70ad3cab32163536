/*
 * Polls conditions by frame phase to complete the tasks that stand for them, and cancels suspended
 * coroutines whose object is gone. Both lists hold weak pointers, so a wait lasts only while
 * somebody holds its task. Completing a task resumes its waiters within the same call, so the
 * lists can grow while they are walked.
 */
#include "Engine/Tasks/TaskScheduler.h"

#include <utility>

namespace Engine {

struct TaskScheduler::Wait final : Detail::TaskState {
    void Test() {
        // Cancellation comes first: the condition is then not called, even if it would hold by
        // now.
        if (token.IsCancellationRequested()) {
            Cancel();
            return;
        }
        std::exception_ptr failure;
        try {
            if (!isOver()) {
                return;
            }
        } catch (...) {
            failure = std::current_exception();
        }
        // Done outside the `catch`, so that the coroutines resumed here do not run inside the
        // handler.
        failure ? Fail(failure) : Succeed();
    }

    std::function<bool()> isOver;
    CancellationToken token;
};

Task<> TaskScheduler::Poll(FramePhase phase, std::function<bool()> isOver, CancellationToken token, FirstTest first) {
    const auto wait = std::make_shared<Wait>();
    wait->isOver = std::move(isOver);
    wait->token = std::move(token);
    if (first == FirstTest::Now) {
        wait->Test();
    }
    // A wait settled by the first test is never listed, and its awaiter goes on without
    // suspending.
    if (wait->Status() == TaskStatus::Pending) {
        _waits[static_cast<std::size_t>(phase)].push_back(wait);
    }
    return Task<>(wait);
}

void TaskScheduler::Run(FramePhase phase) {
    DropOrphans();
    auto& waits = _waits[static_cast<std::size_t>(phase)];
    // Waits that begin during this pass belong to the next.
    for (std::size_t i = 0, count = waits.size(); i < count; ++i) {
        if (const auto wait = waits[i].lock()) {
            wait->Test();
            if (wait->Status() != TaskStatus::Pending) {
                waits[i].reset();
            }
        }
    }
    std::erase_if(waits, [](const auto& wait) { return wait.expired(); });
}

void TaskScheduler::DropOrphans() {
    for (std::size_t i = 0; i < _coroutines.size(); ++i) {
        const auto coroutine = _coroutines[i].lock();
        if (coroutine && coroutine->IsOrphan()) {
            // The frame goes before `Cancel` wakes those who await this coroutine, so its locals
            // are already destroyed when they run.
            coroutine->DropCoroutine();
            coroutine->Cancel();
        }
        if (coroutine && !coroutine->HasCoroutine()) {
            _coroutines[i].reset();
        }
    }
    std::erase_if(_coroutines, [](const auto& coroutine) { return coroutine.expired(); });
}

void TaskScheduler::Clear() {
    // Destructors run by a freed frame may suspend new coroutines, which land in the emptied list;
    // hence the repetition.
    while (!_coroutines.empty()) {
        for (const auto& entry : std::exchange(_coroutines, {})) {
            if (const auto coroutine = entry.lock()) {
                coroutine->DropCoroutine();
            }
        }
    }
    _waits = {};
}

} // namespace Engine
