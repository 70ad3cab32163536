#pragma once

#include "Engine/Core/Delegate.h"
#include "Engine/Tasks/Task.h"

namespace Trelvik::Initilization {

/// A service with start-up work, which the initialization manager runs in binding order behind the loading screen.
class IInitializableBase {
public:
    virtual ~IInitializableBase() = default;
};

class IInitializableSync : public virtual IInitializableBase {
public:
    virtual void Initialize() = 0;
};

class IInitializableAsync : public virtual IInitializableBase {
public:
    /// `progress` takes values from 0 to 1.
    virtual Engine::Task<> Initialize(Engine::Delegate<float> progress) = 0;
};

} // namespace Trelvik::Initilization
