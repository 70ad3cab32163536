/*
 * Polls frame by frame for a time, a condition or an event. Setup stores what to wait for and
 * Process yields until it has come, so a wait that is already over yields no frame at all.
 */
#include "UI/YieldInstructions/Default/SimpleWaits.h"

#include "Engine/Core/Time.h"
#include "Events/DisposableActions/ObservableExtensions.h"

namespace Trelvik::YieldInstructions::Default {

using namespace Engine;

REGISTER_TYPE(WaitForSecondsYieldInstructionData, YieldInstructionData<>);
REGISTER_TYPE(WaitForSecondsInstructionProcessor, YieldInstructionProcessor<>);

void WaitForSecondsYieldInstructionData::Describe(Fields<WaitForSecondsYieldInstructionData>& fields) {
    fields.Add("Seconds", &WaitForSecondsYieldInstructionData::Seconds);
}

void WaitForSecondsInstructionProcessor::Setup(float seconds) {
    _seconds = seconds;
    // A pooled processor still holds the time of its last wait here.
    _timer = 0;
}

Routine WaitForSecondsInstructionProcessor::Process() {
    while (_timer < _seconds) {
        // Added before the yield: for 1 second at 0.4 a frame the timer goes 0.4, 0.8, 1.2, so the
        // wait yields three times.
        _timer += Time::DeltaTime();
        co_yield NEXT_FRAME;
    }
}

REGISTER_TYPE(WaitUntilInstructionProcessor, YieldInstructionProcessor<>);

Routine WaitUntilInstructionProcessor::Process() {
    // An empty condition logs an error and ends the wait.
    while (Require(bool(_predicate), "condition") && !_predicate()) {
        co_yield NEXT_FRAME;
    }
}

REGISTER_TYPE(WaitForObservableInvokeInstructionProcessor, YieldInstructionProcessor<>);

void WaitForObservableInvokeInstructionProcessor::Setup(DisposableActions::IObservable<>& observable) {
    // Drops the listener of an earlier Setup, which could otherwise set the flag for the wrong
    // event.
    OnDispose();
    _isInvoked = false;
    _observable = observable.Watch();
    _disposable = AddListener(observable, [this] { _isInvoked = true; });
}

Routine WaitForObservableInvokeInstructionProcessor::Process() {
    while (!_isInvoked && !_observable.expired()) {
        co_yield NEXT_FRAME;
    }
}

void WaitForObservableInvokeInstructionProcessor::OnDispose() {
    if (_disposable) {
        _disposable->Dispose();
    }
}

} // namespace Trelvik::YieldInstructions::Default
