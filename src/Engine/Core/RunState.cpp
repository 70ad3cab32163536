/*
 * Keeps the running application's objects in slots, one for each type, whose numbers stay the same
 * for the whole process, so a later store uses them again.
 */
#include "Engine/Core/RunState.h"

#include "Engine/Core/Exceptions.h"

#include <utility>

namespace Engine {

RunStateStore::RunStateStore() {
    if (_current) {
        throw InvalidOperationException("An application is already running; end it before starting another");
    }
    _current = this;
}

RunStateStore::~RunStateStore() {
    while (!_creationOrder.empty()) {
        const std::size_t newest = _creationOrder.back();
        _creationOrder.pop_back();
        // The slot is emptied before the object dies, so a destructor that asks for this type gets
        // a new one, which this loop then destroys too.
        std::exchange(_states[newest], nullptr).reset();
    }
    _current = nullptr;
}

std::size_t RunStateStore::NextIndex() {
    static std::size_t count = 0;
    return count++;
}

void* RunStateStore::Create(std::size_t index, std::shared_ptr<void> (*factory)()) {
    if (!_current) {
        throw InvalidOperationException("No application is running");
    }
    // Runs before the order is recorded: states that the constructor asks for are entered first
    // and so outlive this one.
    std::shared_ptr<void> state = factory();
    _current->_states.resize(std::max(_current->_states.size(), index + 1));
    _current->_creationOrder.push_back(index);
    return (_current->_states[index] = std::move(state)).get();
}

} // namespace Engine
