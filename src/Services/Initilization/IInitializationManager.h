#pragma once

#include "Events/DisposableActions/DisposableAction.h"

namespace Trelvik::Initilization {

/// Runs the services' start-up steps and any added tasks one after another.
class IInitializationManager {
public:
    using StartUpTask = std::function<Engine::Task<>()>;

    virtual ~IInitializationManager() = default;

    virtual void AddTask(StartUpTask task) = 0;
    /// Throws `OutOfRangeException` for an index beyond the end.
    virtual void InsertTask(int index, StartUpTask task) = 0;

    /// Fails with the first task that does, or when the list changes while it runs.
    virtual Engine::Task<> Execute() = 0;

    /// Raised with the overall progress, from 0 to 1.
    virtual DisposableActions::DisposableAction<float>& OnProgressChanged() = 0;
};

} // namespace Trelvik::Initilization
