#pragma once

#include "Engine/Injection/Container.h"
#include "Events/Utility/Pooling/MultiPool.h"
#include "UI/YieldInstructions/YieldInstructionProcessor.h"

namespace Trelvik::YieldInstructions {

/// The record of one running launch.
struct YieldInstructionHandle {
    Engine::RoutineHandle EngineRoutine;
    Callback CancelCallback;
    Callback FinishCallback;
    Callback DisposeCallback;
};

using HandlePtr = std::shared_ptr<YieldInstructionHandle>;

/// The handles of all launchers.
class YieldInstructionHandlePool {
public:
    HandlePtr Get() { return _pool.Get(); }
    void Release(HandlePtr instance) { _pool.Release(std::move(instance)); }

private:
    Utility::Pooling::Pool<HandlePtr> _pool{[] { return std::make_shared<YieldInstructionHandle>(); }};
};

/// The processors of all launchers, by class. The container makes them, so they can have injected members.
class YieldInstructionProcessorPool {
public:
    static void Describe(Engine::Fields<YieldInstructionProcessorPool>& fields);

    /// Throws `InvalidCastException` for a class that is no processor.
    ProcessorPtr Get(const Engine::Type& type);
    template <class T>
    std::shared_ptr<T> Get() {
        return std::static_pointer_cast<T>(Get(Engine::TypeOf<T>()));
    }

    void Release(const ProcessorPtr& instructionProcessor);

private:
    Engine::Container* _instantiator = nullptr;
    Utility::Pooling::MultiPool<const Engine::Type*, ProcessorPtr> _pool;
};

} // namespace Trelvik::YieldInstructions
