#pragma once

#include "Engine/Assets/Resources.h"
#include "Toolkit/Async/AsyncAwaiter.h"

namespace Ostrel::Common::Async::Wrappers {

/// Makes one of the engine's asynchronous operations awaitable, also after it has ended. It is an engine object, so a
/// wait that outlives it ends with an empty result.
template <std::derived_from<Engine::AsyncOperation> TOperation, class TOperationResult>
class AsyncOperationTask : public Engine::Object, public Awaiters::IAwaitable<TOperationResult> {
public:
    explicit AsyncOperationTask(std::shared_ptr<TOperation> operation) : _operation(std::move(operation)) {
        if (!_operation) {
            throw Engine::ArgumentNullException("operation");
        }
    }

    Awaiters::AsyncAwaiter<TOperationResult> GetAwaiter() const override {
        return Awaiters::AsyncAwaiter<TOperationResult>(CreateTask());
    }

protected:
    virtual TOperationResult GetResult(const TOperation& operation) const = 0;

private:
    Engine::Task<TOperationResult> CreateTask() const {
        co_await Tasks::WaitUntil([operation = _operation] { return operation->IsDone(); });
        co_return GetResult(*_operation);
    }

    std::shared_ptr<TOperation> _operation;
};

/// Gives the loaded asset; nothing if there is no such resource, and nothing but a log entry if it is not a `T`.
template <class T>
class ResourceRequestTask final : public AsyncOperationTask<Engine::ResourceRequest, Engine::Ref<T>> {
public:
    using AsyncOperationTask<Engine::ResourceRequest, Engine::Ref<T>>::AsyncOperationTask;

private:
    Engine::Ref<T> GetResult(const Engine::ResourceRequest& request) const override {
        Engine::Object* asset = request.GetAsset();
        if (asset && !dynamic_cast<T*>(asset)) {
            throw Engine::InvalidCastException("The resource is a {}, not a {}", Engine::TypeOf(*asset).Name(),
                                               Engine::TypeOf<T>().Name());
        }
        return dynamic_cast<T*>(asset);
    }
};

} // namespace Ostrel::Common::Async::Wrappers
