#pragma once

#include "Engine/Core/RunState.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// A behaviour that is on the list of its class `T` while it is enabled, so that the frame finds it without a search.
template <class T>
class Rostered : public Behaviour {
public:
    /// In the order in which they were enabled. Copy the list before calling anything that may switch one.
    static const std::vector<T*>& Enabled() { return RunState<Roster>().members; }

protected:
    void OnEnable() override { RunState<Roster>().members.push_back(static_cast<T*>(this)); }
    void OnDisable() override { std::erase(RunState<Roster>().members, static_cast<T*>(this)); }

private:
    struct Roster {
        std::vector<T*> members;
    };
};

} // namespace Engine
