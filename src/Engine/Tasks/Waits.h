#pragma once

#include "Engine/Core/Time.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"

#include <functional>

// A wait lasts only while something holds its task. So when a coroutine is dropped with its object, the conditions
// it was waiting for are never asked again.
namespace Engine {

/// The places in a frame where waits are tested.
enum class FramePhase { Update, EndOfFrame };

/// Until that phase of the next frame.
Task<> NextFrame(CancellationToken token = {}, FramePhase phase = FramePhase::Update);

/// Until that phase next begins, which may be in this frame.
Task<> WaitForPhase(FramePhase phase, CancellationToken token = {});

/// Until the first update phase by which that much time has passed.
Task<> Delay(float seconds, CancellationToken token = {}, Clock clock = Clock::Game);

/// Tests the condition now and then in every update phase. If it throws, the task fails.
Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {});

/// Until all have completed; then it ends as the first of them that did not succeed.
Task<> WhenAll(std::vector<Task<>> tasks);

/// The index of the first to complete, with whatever outcome. The others go on.
Task<std::size_t> WhenAny(std::vector<Task<>> tasks);

} // namespace Engine
