/*
 * Finds an object's operations by name through its type description and calls them with JSON
 * arguments. `FindOperation` does the lookup for the rest: `CallOperation` runs what it returns,
 * while `HasOperation` and `Check` only test it for null. `Check` is registered to run after a
 * call's fields are read, so a wrong name fails there, before `Invoke` looks it up again.
 */
#include "Engine/Assets/WiredEvent.h"

#include "Engine/Core/Fields.h"
#include "Engine/Scene/Component.h"

namespace Engine {
namespace {

std::function<void(const DataReader&)> FindOperation(Object& target, std::string_view name) {
    std::function<void(const DataReader&)> found;
    // The cast gives the start of the whole object, whichever base `target` refers to. If several
    // parts have the name, the one visited last wins.
    TypeOf(target).ForEachPart(dynamic_cast<void*>(&target), [&](const Type::Members& members, void* part) {
        for (const Type::Operation& operation : members.operations) {
            if (operation.name == name) {
                // Borrows the operation and the part, so the result must not outlive `target`.
                found = [&operation, part](const DataReader& argument) { operation.call(part, argument); };
            }
        }
    });
    return found;
}

} // namespace

bool CallOperation(Object& target, std::string_view operation, const Json& argument) {
    const auto call = FindOperation(target, operation);
    if (call) {
        call(DataReader(argument, operation, DataReader::Rules::Asset));
    }
    return call != nullptr;
}

bool HasOperation(Object& target, std::string_view operation) {
    return FindOperation(target, operation) != nullptr;
}

void WiredEvent::Describe(Fields<WiredEvent>& fields) {
    fields.Add("calls", &WiredEvent::calls);
}

void WiredEvent::Invoke() const {
    for (const Call& call : calls) {
        if (call.target) {
            CallOperation(*call.target, call.operation, call.argument);
        }
    }
    _listeners->Invoke();
}

void WiredEvent::Call::Describe(Fields<Call>& fields) {
    fields.Add("target", &Call::target);
    fields.Add("operation", &Call::operation);
    fields.Add("argument", &Call::argument);
    fields.AfterRead(&Call::Check);
}

void WiredEvent::Call::Check() {
    // A call without a target passes, whatever its operation; `Invoke` skips it.
    if (target && !FindOperation(*target, operation)) {
        throw DataException("{} has no operation \"{}\"; name the target's class, as in \"@Panel:FadeGroup\"",
                            TypeOf(*target).Name(), operation);
    }
}

} // namespace Engine
