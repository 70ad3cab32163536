/*
 * Binds the package into a container and wraps the common launches. Most helpers take a processor
 * from the launcher, give it its argument and launch it, so pooling, callbacks and cancelling work
 * as for any other launch. Tasks are wrapped in a small routine instead, and animations are waited
 * for through their completion task. The combined callback at the end is also what the launcher
 * uses to join a processor's hooks to the caller's callbacks.
 */
#include "UI/YieldInstructions/YieldInstructionsUtility.h"

#include "Engine/Tasks/Waits.h"
#include "UI/YieldInstructions/Default/GroupWaits.h"
#include "UI/YieldInstructions/Default/SimpleWaits.h"
#include "UI/YieldInstructions/YieldInstructionLauncher.h"

namespace Trelvik::YieldInstructions::YieldInstructionsUtility {
namespace {

using namespace Engine;
using namespace Default;

// Does the steps that must come before a launch, in order: take the processor, which resets it
// without data, then call its own typed Setup. The result is the base pointer that Launch expects.
template <class Processor, class Argument>
ProcessorPtr SetUp(IYieldInstructionLauncher& launcher, Argument&& argument) {
    const auto processor = launcher.GetProcessor<Processor>();
    processor->Setup(std::forward<Argument>(argument));
    return processor;
}

// Turns a task into a routine, the form that a launch can run, and keeps the task in the routine's
// frame meanwhile.
Routine Await(Task<> task) {
    co_yield task;
}

} // namespace

void BindYieldInstructions(Container& diContainer, Transform* yieldInstructionsContextParent) {
    diContainer.BindNewComponent<YieldInstructionsContext>("Yield Instructions Context",
                                                           yieldInstructionsContextParent);
    diContainer.BindSingle<YieldInstructionHandlePool>();
    diContainer.BindSingle<YieldInstructionProcessorPool>();
    // Transient, so each consumer's Cancel is limited to its own launches, while the context and
    // the pools above are shared.
    diContainer.BindTransient<YieldInstructionLauncher>();
}

WaitHandle Launch(IYieldInstructionLauncher& launcher, const std::function<Routine()>& factory, Callback cancelCallback,
                  Callback finishCallback, Callback disposeCallback) {
    // The factory is called right here and not kept. An empty one throws `std::bad_function_call`
    // before anything is launched.
    return launcher.Launch(factory(), std::move(cancelCallback), std::move(finishCallback), std::move(disposeCallback));
}

WaitHandle Launch(IYieldInstructionLauncher& launcher,
                  const std::function<Routine(IYieldInstructionLauncher&)>& factory, Callback cancelCallback,
                  Callback finishCallback, Callback disposeCallback) {
    // The routine gets the launcher it runs on, so steps it launches there are covered by the same
    // Cancel.
    return launcher.Launch(factory(launcher), std::move(cancelCallback), std::move(finishCallback),
                           std::move(disposeCallback));
}

WaitHandle WaitForSeconds(IYieldInstructionLauncher& launcher, float seconds) {
    return launcher.Launch(SetUp<WaitForSecondsInstructionProcessor>(launcher, seconds));
}

WaitHandle WaitUntil(IYieldInstructionLauncher& launcher, std::function<bool()> predicate, Callback cancelCallback,
                     Callback finishCallback, Callback disposeCallback) {
    return launcher.Launch(SetUp<WaitUntilInstructionProcessor>(launcher, std::move(predicate)),
                           std::move(cancelCallback), std::move(finishCallback), std::move(disposeCallback));
}

WaitHandle WaitAny(IYieldInstructionLauncher& launcher, const std::vector<WaitHandle>& instructions) {
    // The handles belong to launches made earlier; this adds one more launch that just watches
    // them.
    return launcher.Launch(SetUp<WaitAnyInstructionProcessor>(launcher, instructions));
}

WaitHandle WaitAll(IYieldInstructionLauncher& launcher, const std::vector<WaitHandle>& instructions) {
    return launcher.Launch(SetUp<WaitAllInstructionProcessor>(launcher, instructions));
}

WaitHandle WaitAll(IYieldInstructionLauncher& launcher, const InstructionArray& instructions) {
    // Every instruction is started before the wait is set up, so they run side by side and not in
    // turn.
    return WaitAll(launcher, LaunchEach(launcher, instructions));
}

WaitHandle WaitForObservableInvoke(IYieldInstructionLauncher& launcher, DisposableActions::IObservable<>& observable) {
    return launcher.Launch(SetUp<WaitForObservableInvokeInstructionProcessor>(launcher, observable));
}

WaitHandle WaitForTask(IYieldInstructionLauncher& launcher, Task<> asyncTask, Callback cancelCallback,
                       Callback finishCallback, Callback disposeCallback) {
    return launcher.Launch(Await(std::move(asyncTask)), std::move(cancelCallback), std::move(finishCallback),
                           std::move(disposeCallback));
}

WaitHandle WaitForAnimation(IYieldInstructionLauncher& launcher, const Tween& targetAnimation, Callback cancelCallback,
                            Callback finishCallback, Callback disposeCallback) {
    // Stopping the wait would not stop the animation by itself, so the kill is joined to the
    // cancel callback and runs before the caller's. The tween is captured by value, as the
    // caller's reference may be gone by then.
    return WaitForTask(launcher, targetAnimation.Completion(),
                       GetCombinedCallback([targetAnimation] { targetAnimation.Kill(); }, std::move(cancelCallback)),
                       std::move(finishCallback), std::move(disposeCallback));
}

Task<> ToAsyncTask(RoutineWait yieldInstruction, CancellationToken cancellationToken) {
    // Qualified, because this namespace has a WaitUntil of its own. The token goes to this wait
    // alone, so cancelling it leaves the launch running.
    return Engine::WaitUntil([yieldInstruction = std::move(yieldInstruction)] { return yieldInstruction.IsOver(); },
                             std::move(cancellationToken));
}

Callback GetCombinedCallback(Callback mainCallback, Callback additionCallback1, Callback additionCallback2) {
    // Passes the main callback through even when it is empty, so the result can still be tested
    // for emptiness.
    if (!additionCallback1 && !additionCallback2) {
        return mainCallback;
    }
    return [mainCallback = std::move(mainCallback), additionCallback1 = std::move(additionCallback1),
            additionCallback2 = std::move(additionCallback2)] {
        for (const Callback& callback : {mainCallback, additionCallback1, additionCallback2}) {
            // Any of the three may be empty here except that one addition is set, as when a
            // processor's hook is joined to a callback the caller left out.
            if (callback) {
                callback();
            }
        }
    };
}

} // namespace Trelvik::YieldInstructions::YieldInstructionsUtility
