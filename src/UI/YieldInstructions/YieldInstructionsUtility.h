/*
 * Offers the bindings and one-call launches for code that has a launcher at hand. Bind first, so
 * that launchers can be injected; then each wait returns a handle that a routine can yield, or
 * that can be passed on to a group wait. Everything launched here belongs to the launcher passed
 * in, and its Cancel ends it.
 */
#pragma once

#include "Engine/Injection/Container.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tweens/Tween.h"
#include "Events/DisposableActions/Observer.h"
#include "UI/YieldInstructions/IYieldInstructionLauncher.h"

/// The package's bindings, and the common launches in one call each.
namespace Trelvik::YieldInstructions::YieldInstructionsUtility {

// The parent is where the component that hosts the routines of all launchers is placed.
void BindYieldInstructions(Engine::Container& diContainer, Engine::Transform* yieldInstructionsContextParent);

// Calls the factory at once, exactly one time. A lambda without parameters selects this overload,
// and one that takes a launcher selects the next.
WaitHandle Launch(IYieldInstructionLauncher& launcher, const std::function<Engine::Routine()>& factory,
                  Callback cancelCallback = {}, Callback finishCallback = {}, Callback disposeCallback = {});
WaitHandle Launch(IYieldInstructionLauncher& launcher,
                  const std::function<Engine::Routine(IYieldInstructionLauncher&)>& factory,
                  Callback cancelCallback = {}, Callback finishCallback = {}, Callback disposeCallback = {});

/// In game time.
WaitHandle WaitForSeconds(IYieldInstructionLauncher& launcher, float seconds);
// The condition is asked again each frame until it holds, so keep it cheap, and keep what it
// captures alive until then.
WaitHandle WaitUntil(IYieldInstructionLauncher& launcher, std::function<bool()> predicate, Callback cancelCallback = {},
                     Callback finishCallback = {}, Callback disposeCallback = {});
// Waits for launches that are already running and starts none of them.
WaitHandle WaitAny(IYieldInstructionLauncher& launcher, const std::vector<WaitHandle>& instructions);
WaitHandle WaitAll(IYieldInstructionLauncher& launcher, const std::vector<WaitHandle>& instructions);
// Unlike the overload above, this one launches the instructions itself, on the same launcher.
WaitHandle WaitAll(IYieldInstructionLauncher& launcher, const InstructionArray& instructions);
// Listens from this call on, so an earlier raise doesn't count. The event is watched and not
// owned, and the wait also ends when it is destroyed.
WaitHandle WaitForObservableInvoke(IYieldInstructionLauncher& launcher, DisposableActions::IObservable<>& observable);
WaitHandle WaitForTask(IYieldInstructionLauncher& launcher, Engine::Task<> asyncTask, Callback cancelCallback = {},
                       Callback finishCallback = {}, Callback disposeCallback = {});
/// Cancelling the wait kills the animation where it is.
WaitHandle WaitForAnimation(IYieldInstructionLauncher& launcher, const Engine::Tween& targetAnimation,
                            Callback cancelCallback = {}, Callback finishCallback = {}, Callback disposeCallback = {});

// Asks just whether the wait is over, so the task doesn't tell a finished launch from a cancelled
// one.
Engine::Task<> ToAsyncTask(Engine::RoutineWait yieldInstruction, Engine::CancellationToken cancellationToken = {});

/// Calls the three in order, leaving out empty additions. With none, it is the main callback itself.
Callback GetCombinedCallback(Callback mainCallback, Callback additionCallback1, Callback additionCallback2 = {});

} // namespace Trelvik::YieldInstructions::YieldInstructionsUtility
