/*
 * Drives coroutines frame by frame. Starting one runs its first step at once and then lists its
 * state; each later pass asks the wait that it last yielded whether it is over and, if so, resumes
 * it up to the next `co_yield`. Handles share the state with the scheduler, so stopping only sets
 * a status, and a later sweep destroys the coroutine frame.
 */
#include "Engine/Tasks/Routine.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/RunState.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/RoutineScheduler.h"

namespace Engine {

struct RoutineHandle::State {
    // Optional, so that the frame can be freed while handles still read the status.
    std::optional<Routine> routine;
    ObjectHandle host;
    ObjectHandle owner;
    RoutineStatus status = RoutineStatus::Running;
    std::int64_t lastStepFrame = 0;
};

RoutineStatus RoutineHandle::Status() const {
    return _state ? _state->status : RoutineStatus::Finished;
}

void RoutineHandle::Stop() const {
    if (!HasEnded()) {
        // Only marked here, because the caller may be the routine itself, whose running frame must
        // not be destroyed.
        _state->status = RoutineStatus::Stopped;
    }
}

RoutineWait::RoutineWait(RoutineHandle routine)
    : _isOver([routine = std::move(routine)] { return routine.HasEnded(); }) {}

RoutineWait::RoutineWait(Task<> task)
    : _isOver([task = std::move(task)] {
          if (task.Status() == TaskStatus::Faulted) {
              // Throws out of `IsOver`, and the guard in `Run` then marks the routine as failed.
              task.GetResult();
          }
          return task.IsCompleted();
      }) {}

RoutineHandle StartRoutine(const Component& host, Routine routine) {
    return RunState<RoutineScheduler>().Start(host.Handle(), std::move(routine));
}

RoutineHandle RoutineScheduler::Start(ObjectHandle host, Routine routine) {
    RoutineHandle handle;
    handle._state = std::make_shared<RoutineHandle::State>();
    handle._state->host = host;
    // Read before the move below, which empties the routine's frame handle.
    handle._state->owner = routine._frame.promise().owner;
    handle._state->routine.emplace(std::move(routine));
    if (handle._state->owner.IsGone()) {
        handle.Stop();
    } else {
        Step(*handle._state);
    }
    // Listed after what its first step started, so that it goes on in the frame in which those end.
    _routines.push_back(handle._state);
    return handle;
}

void RoutineScheduler::Step(RoutineHandle::State& state) {
    const Routine::Frame frame = state.routine->_frame;
    // Lets `Run` skip a routine that has already stepped: one started in frame 7 takes its second
    // step in frame 8 at the earliest.
    state.lastStepFrame = Time::FrameCount();
    frame.resume();
    // Tested first, because a coroutine that threw is also `done()`. One that stopped itself and
    // then ran to its end stays `Stopped`.
    if (frame.promise().failure) {
        state.status = RoutineStatus::Failed;
        Log::Exception(frame.promise().failure);
    } else if (frame.done() && state.status == RoutineStatus::Running) {
        state.status = RoutineStatus::Finished;
    }
}

void RoutineScheduler::Run() {
    DropOrphans();
    // A step may start routines and so grow the vector, hence the index. `state` stays valid,
    // since it refers to the shared object and not to the vector's element.
    for (std::size_t i = 0; i < _routines.size(); ++i) {
        RoutineHandle::State& state = *_routines[i];
        if (state.status != RoutineStatus::Running || state.lastStepFrame == Time::FrameCount()) {
            continue;
        }
        bool isOver = false;
        if (!Log::Guarded([&] { isOver = state.routine->_frame.promise().wait.IsOver(); })) {
            state.status = RoutineStatus::Failed;
        } else if (isOver) {
            Step(state);
        }
    }
}

void RoutineScheduler::DropOrphans() {
    for (std::size_t i = 0; i < _routines.size(); ++i) {
        RoutineHandle::State& state = *_routines[i];
        if (state.status == RoutineStatus::Running && (state.host.IsGone() || state.owner.IsGone())) {
            state.status = RoutineStatus::Stopped;
        }
        if (state.status != RoutineStatus::Running) {
            // Destroys the frame, and with it the locals of the suspended coroutine. The entry
            // itself is erased only after the loop, so the indices hold.
            state.routine.reset();
        }
    }
    std::erase_if(_routines, [](const auto& state) { return !state->routine; });
}

void RoutineScheduler::Clear() {
    for (const auto& state : std::exchange(_routines, {})) {
        state->status = RoutineStatus::Stopped;
        state->routine.reset();
    }
}

} // namespace Engine
