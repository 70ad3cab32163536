#pragma once

#include "Events/DisposableActions/Observer.h"
#include "UI/YieldInstructions/YieldInstructionProcessor.h"

// The instructions that wait for one thing.
namespace Trelvik::YieldInstructions::Default {

/// Waits in game time, counting the frame in which it starts.
struct WaitForSecondsYieldInstructionData final : YieldInstructionData<class WaitForSecondsInstructionProcessor> {
    static void Describe(Engine::Fields<WaitForSecondsYieldInstructionData>& fields);

    float Seconds = 0;
};

class WaitForSecondsInstructionProcessor final : public YieldInstructionProcessor<WaitForSecondsYieldInstructionData> {
public:
    using YieldInstructionProcessor::Setup;
    void Setup(float seconds);
    Engine::Routine Process() override;

private:
    void OnInitialize() override { Setup(Data() ? Data()->Seconds : _seconds); }

    float _seconds = 0;
    float _timer = 0;
};

/// Waits until a condition holds, asking it first in the frame in which it starts.
class WaitUntilInstructionProcessor final : public YieldInstructionProcessor<> {
public:
    using YieldInstructionProcessor::Setup;
    void Setup(std::function<bool()> predicate) { _predicate = std::move(predicate); }
    Engine::Routine Process() override;

private:
    std::function<bool()> _predicate;
};

/// Waits until an event is raised, or is gone and so never will be.
class WaitForObservableInvokeInstructionProcessor final : public YieldInstructionProcessor<> {
public:
    using YieldInstructionProcessor::Setup;
    void Setup(DisposableActions::IObservable<>& observable);
    Engine::Routine Process() override;
    void OnDispose() override;

private:
    std::weak_ptr<DisposableActions::IObservable<>> _observable;
    std::shared_ptr<Engine::IDisposable> _disposable;
    bool _isInvoked = false;
};

} // namespace Trelvik::YieldInstructions::Default
