/*
 * Runs each launch as two routines on the shared context: the work itself, and a watcher that
 * waits for it and then calls the callbacks. A pooled handle holds the work's routine and
 * callbacks while the launch runs. The watcher and Cancel both end a launch through End. A launch
 * has ended once its handle no longer holds its routine, and comparing the two keeps either side
 * from ending it twice.
 */
#include "UI/YieldInstructions/YieldInstructionLauncher.h"

#include "UI/YieldInstructions/YieldInstructionsUtility.h"

namespace Trelvik::YieldInstructions {

using namespace Engine;

REGISTER_INTERFACE(IYieldInstructionData);
REGISTER_INTERFACE(IYieldInstructionLauncher);
REGISTER_INTERFACE(IYieldInstructionProcessor);
REGISTER_TYPE(YieldInstructionsContext, Behaviour);
REGISTER_TYPE(YieldInstructionLauncher, IYieldInstructionLauncher);

YieldInstructionLauncher::YieldInstructionLauncher(Ref<YieldInstructionsContext> context,
                                                   YieldInstructionHandlePool& handlePool,
                                                   YieldInstructionProcessorPool& processorPool)
    : _context(context), _yieldInstructionHandlePool(handlePool), _yieldInstructionProcessorPool(processorPool) {}

void YieldInstructionLauncher::Describe(Fields<YieldInstructionLauncher>& fields) {
    fields.Constructor<Ref<YieldInstructionsContext>, YieldInstructionHandlePool&, YieldInstructionProcessorPool&>();
}

ProcessorPtr YieldInstructionLauncher::GetProcessor(InstructionPtr data) {
    if (!data) {
        throw ArgumentNullException("There is no instruction to run");
    }
    return TakeProcessor(data->ProcessorType(), data);
}

ProcessorPtr YieldInstructionLauncher::TakeProcessor(const Type& type, InstructionPtr data) {
    ProcessorPtr processor = _yieldInstructionProcessorPool.Get(type);
    // Data may be null here, when the caller sets the processor up in code afterwards.
    processor->Setup(*this, std::move(data));
    return processor;
}

void YieldInstructionLauncher::ReleaseProcessor(ProcessorPtr processor) {
    _yieldInstructionProcessorPool.Release(processor);
}

WaitHandle YieldInstructionLauncher::Launch(Routine enumerator, Callback cancelCallback, Callback finishCallback,
                                            Callback disposeCallback) {
    const RoutineHandle routine = StartRoutine(*_context, std::move(enumerator));
    const HandlePtr handle = _yieldInstructionHandlePool.Get();
    *handle = {routine, std::move(cancelCallback), std::move(finishCallback), std::move(disposeCallback)};
    _yieldInstructionHandles.Add(handle);
    // The watcher's shared pointer keeps this launcher alive until the launch is over, which the
    // raw `this` in a processor's dispose callback relies on.
    return StartRoutine(*_context, WaitThenDispose(shared_from_this(), handle));
}

WaitHandle YieldInstructionLauncher::Launch(ProcessorPtr processor, Callback cancelCallback, Callback finishCallback,
                                            Callback disposeCallback) {
    using YieldInstructionsUtility::GetCombinedCallback;
    // The release comes last in the dispose chain, so the pool can't hand the processor to a
    // launch made by one of the earlier callbacks.
    return Launch(processor->Process(), GetCombinedCallback([processor] { processor->OnCancel(); }, cancelCallback),
                  GetCombinedCallback([processor] { processor->OnFinish(); }, finishCallback),
                  GetCombinedCallback([processor] { processor->OnDispose(); }, disposeCallback,
                                      [this, processor] { ReleaseProcessor(processor); }));
}

WaitHandle YieldInstructionLauncher::Launch(InstructionPtr data) {
    return Launch(GetProcessor(std::move(data)), {}, {}, {});
}

Routine YieldInstructionLauncher::WaitThenDispose(std::shared_ptr<YieldInstructionLauncher> self, HandlePtr handle) {
    // After a cancel the handle is empty or serves another launch, so its routine tells whose it is.
    const RoutineHandle routine = handle->EngineRoutine;
    co_yield routine;
    // The callback is copied because a Cancel from inside it would empty the handle's own. The
    // status check leaves out a routine that threw.
    if (const Callback finish = handle->FinishCallback;
        finish && handle->EngineRoutine == routine && routine.Status() == RoutineStatus::Finished) {
        finish();
    }
    // Asked again, as the finish callback may have cancelled this launch and so ended it already.
    if (handle->EngineRoutine == routine) {
        self->End(handle, {});
    }
}

void YieldInstructionLauncher::Cancel() {
    // A snapshot, since End takes handles out of the set and callbacks can add new ones during the
    // loop.
    std::vector<std::pair<HandlePtr, RoutineHandle>> running;
    for (const HandlePtr& handle : _yieldInstructionHandles) {
        running.emplace_back(handle, handle->EngineRoutine);
    }
    for (const auto& [handle, routine] : running) {
        // Suppose A and B run, and A's callback cancels again and then launches C. B has ended by
        // then and C may have got its handle, so the routine no longer matches and C runs on.
        if (handle->EngineRoutine == routine) {
            routine.Stop();
            End(handle, handle->CancelCallback);
        }
    }
}

// `first` is taken by value because Cancel passes the handle's own cancel callback, which the
// exchange below empties.
void YieldInstructionLauncher::End(const HandlePtr& handle, Callback first) {
    // Given up before the callbacks run, so that none of them can end it a second time.
    const Callback dispose = std::exchange(*handle, {}).DisposeCallback;
    _yieldInstructionHandles.Remove(handle);
    for (const Callback& callback : {std::move(first), dispose}) {
        if (callback) {
            callback();
        }
    }
    // Released after the callbacks, so a launch made by one of them gets another handle.
    _yieldInstructionHandlePool.Release(handle);
}

} // namespace Trelvik::YieldInstructions
