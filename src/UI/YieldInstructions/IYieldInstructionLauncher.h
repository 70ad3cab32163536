#pragma once

#include "Engine/Core/Delegate.h"
#include "Engine/Tasks/Routine.h"
#include "UI/YieldInstructions/YieldInstructionData.h"

namespace Trelvik::YieldInstructions {

class IYieldInstructionProcessor;

using ProcessorPtr = std::shared_ptr<IYieldInstructionProcessor>;
using Callback = Engine::Delegate<>;

/// Ends once a launch is over and its callbacks have run, however it ended. A routine waits by yielding it.
using WaitHandle = Engine::RoutineHandle;

/// Runs instructions and routines, and can cancel all of its own at once. Each consumer gets its own by injecting a
/// `shared_ptr`; what it has launched runs on after the consumer is gone.
class IYieldInstructionLauncher {
public:
    virtual ~IYieldInstructionLauncher() = default;

    /// A pooled processor, set up without data.
    template <class T>
    std::shared_ptr<T> GetProcessor() {
        return std::static_pointer_cast<T>(TakeProcessor(Engine::TypeOf<T>(), nullptr));
    }
    virtual ProcessorPtr GetProcessor(InstructionPtr data) = 0;
    /// Gives back a processor that was never launched.
    virtual void ReleaseProcessor(ProcessorPtr processor) = 0;

    /// The first step runs now. A launch ends with the finish callback, with the cancel callback or, if the routine
    /// throws, with neither; the dispose callback follows in every case.
    virtual WaitHandle Launch(Engine::Routine enumerator, Callback cancelCallback = {}, Callback finishCallback = {},
                              Callback disposeCallback = {}) = 0;
    /// The processor's hooks run before the callbacks, and it returns to its pool after them.
    virtual WaitHandle Launch(ProcessorPtr processor, Callback cancelCallback = {}, Callback finishCallback = {},
                              Callback disposeCallback = {}) = 0;
    virtual WaitHandle Launch(InstructionPtr data) = 0;

    /// Stops all that runs now. What a callback launches meanwhile keeps running.
    virtual void Cancel() = 0;

private:
    virtual ProcessorPtr TakeProcessor(const Engine::Type& type, InstructionPtr data) = 0;
};

} // namespace Trelvik::YieldInstructions
