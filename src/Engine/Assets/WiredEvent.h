#pragma once

#include "Engine/Assets/Json.h"
#include "Engine/Core/Delegate.h"
#include "Engine/Core/Ref.h"

namespace Engine {

class Component;

/// Calls the operation of that name (see `Fields::Operation`). Returns false if the object has none.
bool CallOperation(Object& target, std::string_view operation, const Json& argument = {});
bool HasOperation(Object& target, std::string_view operation);

/// A widget's event, which both data and code can listen to. In a template:
///
///     { "calls": [{ "target": "@Panel:FadeGroup", "operation": "Show", "argument": true }] }
class WiredEvent {
public:
    static void Describe(Fields<WiredEvent>& fields);

    void AddListener(Delegate<> listener) { _listeners->Add(std::move(listener)).Release(); }
    void RemoveListener(const Delegate<>& listener) { _listeners->Remove(listener); }
    /// For a subscription that may outlive the event.
    std::weak_ptr<Signal<>> Listeners() const { return _listeners; }

    /// Runs the calls wired in data, then the listeners.
    void Invoke() const;

private:
    struct Call {
        static void Describe(Fields<Call>& fields);
        void Check();

        Ref<Component> target;
        std::string operation;
        Json argument;
    };

    std::vector<Call> calls;
    std::shared_ptr<Signal<>> _listeners = std::make_shared<Signal<>>();
};

} // namespace Engine
