#pragma once

#include "Engine/Tasks/Routine.h"

namespace Engine {

/// Steps the running routines, in the order they were started.
class RoutineScheduler {
public:
    ~RoutineScheduler() { Clear(); }

    RoutineHandle Start(ObjectHandle host, Routine routine);
    void Run();
    /// Frees the routines that have ended, and stops those whose objects are gone.
    void DropOrphans();
    void Clear();

private:
    static void Step(RoutineHandle::State& state);

    std::vector<std::shared_ptr<RoutineHandle::State>> _routines;
};

} // namespace Engine
