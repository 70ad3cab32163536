/*
 * Builds the queue of start-up tasks from the bound services and runs it in order, each task
 * awaited before the next starts. Async services report their own progress through
 * `HandleLocalProgressChanged`, and `Notify` combines it with the share of completed tasks.
 * `Initialize` has to run before `Execute`, or the services' tasks are not in the queue.
 */
#include "Services/Initilization/InitializationManager.h"

#include "Engine/Core/Fields.h"

namespace Trelvik::Initilization {

REGISTER_INTERFACE(IInitializableBase);
REGISTER_INTERFACE(IInitializableSync, IInitializableBase);
REGISTER_INTERFACE(IInitializableAsync, IInitializableBase);
REGISTER_INTERFACE(IInitializationManager);
REGISTER_TYPE(InitializationManager, IInitializationManager, Engine::IStartUpCallback);

void InitializationManager::Describe(Engine::Fields<InitializationManager>& fields) {
    fields.Constructor<std::vector<IInitializableBase*>>();
}

void InitializationManager::Initialize() {
    for (IInitializableBase* initializable : _initializables) {
        // A service that is both kinds runs only its async step.
        if (auto* async = dynamic_cast<IInitializableAsync*>(initializable)) {
            AddTask([this, async] { return async->Initialize(LocalProgressProvider()); });
        } else if (auto* sync = dynamic_cast<IInitializableSync*>(initializable)) {
            AddTask([sync] {
                sync->Initialize();
                return Engine::Task<>();
            });
        }
    }
}

void InitializationManager::InsertTask(int index, StartUpTask task) {
    if (index < 0 || index > std::ssize(_tasks)) {
        throw Engine::OutOfRangeException("index");
    }
    _tasks.insert(_tasks.begin() + index, std::move(task));
}

Engine::Task<> InitializationManager::Execute() {
    _completedTaskCount = 0;
    Notify();

    // A copy, because a running task may add to `_tasks`, which could reallocate the vector under
    // the loop.
    const std::vector<StartUpTask> tasks = _tasks;
    for (const StartUpTask& task : tasks) {
        co_await task();
        _globalProgress = static_cast<float>(++_completedTaskCount) / static_cast<float>(_tasks.size());
        Notify();
        _localProgress = 0;
        if (_tasks.size() != tasks.size()) {
            throw Engine::InvalidOperationException("A start-up task was added while the tasks were running");
        }
    }
}

void InitializationManager::HandleLocalProgressChanged(float value) {
    // A report no higher than an earlier one of the same task is dropped.
    if (value > _localProgress) {
        _localProgress = value;
        Notify();
    }
}

void InitializationManager::Notify() {
    // With four tasks, two done and the third halfway, this is 0.5 + 0.5 * 0.25 = 0.625. An empty
    // queue counts as complete, which also avoids a division by zero.
    const float value = _tasks.empty() ? 1 : _globalProgress + _localProgress * (1 / static_cast<float>(_tasks.size()));
    _onProgressChanged.Invoke(std::clamp(value, 0.0f, 1.0f));
}

} // namespace Trelvik::Initilization
