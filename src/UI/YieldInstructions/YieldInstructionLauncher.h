/*
 * Declares the launcher that keeps track of its own running launches, so that Cancel reaches those
 * and no other launcher's. The launch overloads narrow down to one: data becomes a processor, a
 * processor becomes a routine with callbacks, and the routine gets a handle. It must be owned by a
 * shared pointer, because a launch takes one to keep the launcher alive.
 */
#pragma once

#include "UI/YieldInstructions/YieldInstructionPools.h"

namespace Trelvik::YieldInstructions {

/// The host of the routines of every launcher.
class YieldInstructionsContext final : public Engine::Behaviour {};

/// The launcher that runs on the engine's routine scheduler.
class YieldInstructionLauncher final : public IYieldInstructionLauncher,
                                       public std::enable_shared_from_this<YieldInstructionLauncher> {
public:
    YieldInstructionLauncher(Engine::Ref<YieldInstructionsContext> context, YieldInstructionHandlePool& handlePool,
                             YieldInstructionProcessorPool& processorPool);
    static void Describe(Engine::Fields<YieldInstructionLauncher>& fields);

    using IYieldInstructionLauncher::GetProcessor;
    ProcessorPtr GetProcessor(InstructionPtr data) override;
    void ReleaseProcessor(ProcessorPtr processor) override;
    WaitHandle Launch(Engine::Routine enumerator, Callback cancelCallback, Callback finishCallback,
                      Callback disposeCallback) override;
    WaitHandle Launch(ProcessorPtr processor, Callback cancelCallback, Callback finishCallback,
                      Callback disposeCallback) override;
    WaitHandle Launch(InstructionPtr data) override;
    void Cancel() override;

private:
    ProcessorPtr TakeProcessor(const Engine::Type& type, InstructionPtr data) override;
    // Static with an explicit `self`, so that the coroutine's frame owns the launcher. A member
    // coroutine would hold just a bare `this`.
    static Engine::Routine WaitThenDispose(std::shared_ptr<YieldInstructionLauncher> self, HandlePtr handle);
    /// Ends the launch with `first`, if set, and its dispose callback.
    void End(const HandlePtr& handle, Callback first);

    Engine::Ref<YieldInstructionsContext> _context;
    // Both pools are held by reference, so they must outlive every launch that gives something
    // back to them.
    YieldInstructionHandlePool& _yieldInstructionHandlePool;
    YieldInstructionProcessorPool& _yieldInstructionProcessorPool;
    // Holds a handle from its launch until End, which removes it before the callbacks run.
    Engine::OrderedSet<HandlePtr> _yieldInstructionHandles;
};

} // namespace Trelvik::YieldInstructions
