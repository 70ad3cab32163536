/*
 * Turns frames, delays, conditions and sets of other tasks into tasks that can be awaited. The
 * waits on time and conditions hand a test to the run's TaskScheduler, while `WhenAll` and
 * `WhenAny` build a group that the watched tasks wake as they complete. The returned task holds
 * the group and the group holds the watched tasks, but those refer back only weakly, so dropping
 * the returned task ends the watch.
 */
#include "Engine/Tasks/Waits.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/RunState.h"
#include "Engine/Tasks/TaskScheduler.h"

#include <algorithm>

namespace Engine {
namespace {

/// Watches several tasks. It is not a coroutine, so that it and its waits go when its holder does.
template <class State>
class Group final : public State {
public:
    using Check = void (*)(Group&);

    // Moved into the group, which the check cannot follow in a template.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    static std::shared_ptr<Group> Watch(std::vector<Task<>> tasks, Check check) {
        auto group = std::make_shared<Group>();
        group->tasks = std::move(tasks);
        group->_check = check;
        for (const Task<>& task : group->tasks) {
            if (!task.IsCompleted()) {
                group->WaitFor(*task.State());
            }
        }
        // Checked once by hand, because tasks that were complete already wake nobody. With an
        // empty list, `WhenAll` would otherwise stay pending forever.
        check(*group);
        return group;
    }

    std::vector<Task<>> tasks;

private:
    // Watched tasks may go on completing after the group has its outcome; those wake-ups are
    // ignored.
    void Wake() override {
        if (this->Status() == TaskStatus::Pending) {
            _check(*this);
        }
    }

    Check _check = nullptr;
};

Task<> Poll(FramePhase phase, std::function<bool()> isOver, CancellationToken token) {
    return RunState<TaskScheduler>().Poll(phase, std::move(isOver), std::move(token));
}

} // namespace

Task<> NextFrame(CancellationToken token, FramePhase phase) {
    // The frame is noted at the call: asked for in frame 7, the wait ends in frame 8 at the
    // earliest, even if the phase is still to come in frame 7.
    return Poll(
        phase, [frame = Time::FrameCount()] { return Time::FrameCount() > frame; }, std::move(token));
}

Task<> WaitForPhase(FramePhase phase, CancellationToken token) {
    return Poll(
        phase, [] { return true; }, std::move(token));
}

Task<> Delay(float seconds, CancellationToken token, Clock clock) {
    const double end = Time::Now(clock) + seconds;
    return Poll(
        FramePhase::Update, [end, clock] { return Time::Now(clock) >= end; }, std::move(token));
}

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token) {
    return RunState<TaskScheduler>().Poll(FramePhase::Update, std::move(condition), std::move(token),
                                          TaskScheduler::FirstTest::Now);
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    return Task<>(Group<Detail::TaskState>::Watch(std::move(tasks), [](auto& group) {
        if (!std::ranges::all_of(group.tasks, &Task<>::IsCompleted)) {
            return;
        }
        std::exception_ptr failure;
        try {
            // `GetResult` throws for a task that did not succeed, so the walk stops at the first
            // such task in list order, not in time. If task 2 failed long before task 1, the group
            // still ends as task 1.
            std::ranges::for_each(group.tasks, &Task<>::GetResult);
        } catch (...) {
            failure = std::current_exception();
        }
        failure ? group.Fail(failure) : group.Succeed();
    }));
}

Task<std::size_t> WhenAny(std::vector<Task<>> tasks) {
    if (tasks.empty()) {
        throw ArgumentException("WhenAny needs at least one task");
    }
    return Task<std::size_t>(Group<Detail::ResultState<std::size_t>>::Watch(std::move(tasks), [](auto& group) {
        if (const auto first = std::ranges::find_if(group.tasks, &Task<>::IsCompleted); first != group.tasks.end()) {
            // The result must be in place before `Succeed`, since those who wait go on inside that
            // call. If several tasks are complete at the first check, the lowest index wins.
            group.result = first - group.tasks.begin();
            group.Succeed();
        }
    }));
}

} // namespace Engine
