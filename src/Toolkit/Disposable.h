#pragma once

#include "Engine/Core/IDisposable.h"

#include <mutex>
#include <string>
#include <typeinfo>

namespace Ostrel::Common {

/// The base of something that is disposed once, however many threads ask. No call of `Dispose` on another thread
/// returns before `OnDispose` has, and an `OnDispose` that throws is not tried again.
class Disposable : public Engine::IDisposable {
public:
    /// Has nothing to dispose. All are equal.
    struct EmptyDisposable final : Engine::IDisposable {
        void Dispose() override {}
        bool operator==(const EmptyDisposable&) const { return true; }
        std::string ToString() const { return "EmptyDisposable { }"; }
    };

    static EmptyDisposable Empty;

    void Dispose() override;

protected:
    virtual void OnDispose() = 0;

private:
    /// Recursive, since `OnDispose` may lead back to `Dispose`.
    std::recursive_mutex _lock;
    bool _disposed = false;
};

} // namespace Ostrel::Common

template <>
struct std::hash<Ostrel::Common::Disposable::EmptyDisposable> {
    std::size_t operator()(const Ostrel::Common::Disposable::EmptyDisposable& empty) const {
        return typeid(empty).hash_code();
    }
};
