#pragma once

#include "Toolkit/Async/AsyncAwaiter.h"

#include <atomic>

namespace Ostrel::Common::Async::Barriers {

/// Holds up whoever awaits it until the first frame that finds it unlocked. Any thread may lock and unlock it.
class AsyncBarrier final : public Awaiters::IAwaitable<> {
public:
    AsyncBarrier() = default;
    AsyncBarrier(const AsyncBarrier&) = delete;
    AsyncBarrier& operator=(const AsyncBarrier&) = delete;

    bool IsLocked() const { return *_lock; }
    void Lock() { *_lock = true; }
    void Unlock() { *_lock = false; }

    Awaiters::AsyncAwaiter<> GetAwaiter() const override {
        return Awaiters::AsyncAwaiter<>([lock = _lock] { return lock->load(); });
    }

private:
    /// Shared with the waits, which may outlive the barrier.
    std::shared_ptr<std::atomic<bool>> _lock = std::make_shared<std::atomic<bool>>(false);
};

} // namespace Ostrel::Common::Async::Barriers
