#pragma once

#include "Engine/Core/Delegate.h"

#include <exception>

namespace Engine {

/// A load that the engine carries out in a later frame. If it fails, asking for its state throws the failure, so
/// that nobody waits for it for ever.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    /// From 0 to 1.
    float Progress() const {
        if (_failure) {
            std::rethrow_exception(_failure);
        }
        return _progress;
    }
    bool IsDone() const { return Progress() == 1; }

    /// Raised once, when it has succeeded or failed.
    Signal<> Completed;

protected:
    void SetProgress(float progress) { _progress = progress; }
    void Complete(std::exception_ptr failure = nullptr) {
        _progress = 1;
        _failure = std::move(failure);
        Completed.Invoke();
        Completed.Clear();
    }

private:
    float _progress = 0;
    std::exception_ptr _failure;
};

} // namespace Engine
