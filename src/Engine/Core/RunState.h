#pragma once

#include <memory>
#include <vector>

namespace Engine {

/// The objects that there is one of in a run of the application. `Application` owns the store.
class RunStateStore {
public:
    RunStateStore();
    ~RunStateStore();
    RunStateStore(const RunStateStore&) = delete;
    RunStateStore& operator=(const RunStateStore&) = delete;

    static bool IsRunning() { return _current != nullptr; }

    template <class T>
    static T& Get() {
        static const std::size_t index = NextIndex();
        if (_current && index < _current->_states.size() && _current->_states[index]) {
            return *static_cast<T*>(_current->_states[index].get());
        }
        return *static_cast<T*>(Create(index, []() -> std::shared_ptr<void> { return std::make_shared<T>(); }));
    }

private:
    static std::size_t NextIndex();
    static void* Create(std::size_t index, std::shared_ptr<void> (*factory)());

    static inline RunStateStore* _current = nullptr;

    std::vector<std::shared_ptr<void>> _states;
    std::vector<std::size_t> _creationOrder;
};

/// The running application's one `T`: made on first use, and destroyed at shutdown after scenes, services and assets,
/// the newest first. Use it wherever a static variable would tempt.
template <class T>
T& RunState() {
    return RunStateStore::Get<T>();
}

} // namespace Engine
