#pragma once

#include "Engine/Core/Object.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>

namespace Engine {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

namespace Detail {

/// What the copies of a task share: its outcome, who waits for it, and its coroutine if it has one.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    TaskState() = default;
    /// Logs a failure that nobody has asked about.
    virtual ~TaskState();
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;

    TaskStatus Status() const { return _status; }
    void ThrowUnlessSucceeded();

    // The first outcome counts. Those who wait go on before these return.
    void Succeed() { Complete(TaskStatus::Succeeded); }
    void Cancel() { Complete(TaskStatus::Canceled); }
    /// A cancellation exception cancels the task instead.
    void Fail(std::exception_ptr error);

    /// Has this one woken when the other completes. The other does not keep this one alive.
    void WaitFor(TaskState& other);

    void AttachCoroutine(std::coroutine_handle<> frame, ObjectHandle owner);
    void SuspendCoroutine(TaskState& awaited);
    void RecordCoroutineFailure() { _error = std::current_exception(); }
    void FinishCoroutine() noexcept;
    bool HasCoroutine() const { return static_cast<bool>(_frame); }
    bool IsOrphan() const { return _frame && _owner.IsGone(); }
    /// Frees the suspended coroutine without running it any further.
    void DropCoroutine();

private:
    virtual void Wake();
    void Complete(TaskStatus status);

    TaskStatus _status = TaskStatus::Pending;
    std::exception_ptr _error;
    bool _isObserved = false;
    std::vector<std::weak_ptr<TaskState>> _waiters;
    std::coroutine_handle<> _frame;
    ObjectHandle _owner;
    bool _isScheduled = false;
};

template <class T>
struct ResultState : TaskState {
    std::optional<T> result;
};

/// The object that a coroutine is a member of, told from the first argument of its promise's constructor.
template <class First = void, class... Rest>
ObjectHandle CoroutineOwner([[maybe_unused]] First* first = nullptr, Rest*...) {
    if constexpr (std::is_convertible_v<First*, const Object*>) {
        return static_cast<const Object*>(first)->Handle();
    } else {
        return {};
    }
}

} // namespace Detail
} // namespace Engine
