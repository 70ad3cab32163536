#pragma once

#include "Engine/Tasks/Waits.h"

#include <array>

namespace Engine {

/// Tests the waits once a frame, and owns the coroutines that are suspended.
class TaskScheduler {
public:
    enum class FirstTest { InPhase, Now };

    ~TaskScheduler() { Clear(); }

    Task<> Poll(FramePhase phase, std::function<bool()> isOver, CancellationToken token,
                FirstTest first = FirstTest::InPhase);
    void Track(const std::shared_ptr<Detail::TaskState>& coroutine) { _coroutines.push_back(coroutine); }

    void Run(FramePhase phase);
    /// Cancels the coroutines whose objects are gone.
    void DropOrphans();
    /// Frees every suspended coroutine and resumes nobody.
    void Clear();

private:
    struct Wait;

    std::array<std::vector<std::weak_ptr<Wait>>, 2> _waits;
    std::vector<std::weak_ptr<Detail::TaskState>> _coroutines;
};

} // namespace Engine
