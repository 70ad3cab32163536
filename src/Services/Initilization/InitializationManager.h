/*
 * Holds the queue of start-up tasks and the counters that turn their separate reports into one
 * overall progress value.
 */
#pragma once

#include "Engine/Injection/Callbacks.h"
#include "Services/Initilization/IInitializable.h"
#include "Services/Initilization/IInitializationManager.h"

namespace Trelvik::Initilization {

/// Queues one task for each bound service with start-up work. Bind it after all of them.
class InitializationManager final : public IInitializationManager, public Engine::IStartUpCallback {
public:
    static void Describe(Engine::Fields<InitializationManager>& fields);

    explicit InitializationManager(std::vector<IInitializableBase*> initializables)
        : _initializables(std::move(initializables)) {}

    // Appends to the queue, so a second call would queue each service twice.
    void Initialize() override;

    void AddTask(StartUpTask task) override { _tasks.push_back(std::move(task)); }
    void InsertTask(int index, StartUpTask task) override;
    Engine::Task<> Execute() override;
    DisposableActions::DisposableAction<float>& OnProgressChanged() override { return _onProgressChanged; }

private:
    // Bound to this manager, which must therefore outlive the async work that reports through it.
    Engine::Delegate<float> LocalProgressProvider() {
        return {this, &InitializationManager::HandleLocalProgressChanged};
    }
    void HandleLocalProgressChanged(float value);
    void Notify();

    DisposableActions::DisposableAction<float> _onProgressChanged;
    std::vector<StartUpTask> _tasks;
    int _completedTaskCount = 0;
    float _globalProgress = 0;
    // The highest value that the running task has reported, set back to zero once it completes.
    float _localProgress = 0;
    // Held as plain pointers that the queued tasks also capture, so the services must live until
    // the queue has run.
    std::vector<IInitializableBase*> _initializables;
};

} // namespace Trelvik::Initilization
