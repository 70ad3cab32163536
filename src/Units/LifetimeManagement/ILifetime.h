#pragma once

#include <cstdint>

namespace Mabrion::LifetimeManagement {

/// Something with an instance id of the engine's.
class IEngineObject {
public:
    virtual ~IEngineObject() = default;
    virtual std::int32_t GetInstanceID() const = 0;
};

/// An engine object that reports to `Lifetime`: constructed once, then initialized and disposed any number of times
/// in turn, and at last destroyed. Its class must be registered, since reports go by class.
class ILifetime : public IEngineObject {
public:
    virtual bool IsLifetimeConstructed() const = 0;
    virtual bool IsLifetimeInitialized() const = 0;
};

/// What a pool needs to take an object out and to put it back without destroying it.
class ILifetimePoolable {
public:
    virtual ~ILifetimePoolable() = default;
    virtual void ForceConstruct() = 0;
    virtual void Pick() = 0;
    virtual void Release() = 0;
};

} // namespace Mabrion::LifetimeManagement
