#pragma once

#include "Engine/Core/Ref.h"
#include "Units/LifetimeManagement/ILifetime.h"

#include <algorithm>

namespace Mabrion::LifetimeManagement {

/// What a routine yields to wait until some objects are all initialized. One that is destroyed never is.
class WaitOfInitializing {
public:
    explicit WaitOfInitializing(std::vector<Engine::Ref<ILifetime>> objects) : _objects(std::move(objects)) {}

    bool AllInitialized() const {
        return std::ranges::all_of(_objects,
                                   [](const auto& object) { return object && object->IsLifetimeInitialized(); });
    }
    bool KeepWaiting() const { return !AllInitialized(); }

private:
    std::vector<Engine::Ref<ILifetime>> _objects;
};

} // namespace Mabrion::LifetimeManagement
