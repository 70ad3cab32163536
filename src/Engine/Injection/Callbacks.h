#pragma once

namespace Engine {

/// A bound service that the container calls once as it starts, in binding order.
class IStartUpCallback {
public:
    virtual ~IStartUpCallback() = default;
    virtual void Initialize() = 0;
};

/// A bound service that the container calls once in every frame, in binding order.
class ITickCallback {
public:
    virtual ~ITickCallback() = default;
    virtual void Tick() = 0;
};

/// A bound service that the container calls once at the end of every frame, after everything that the frame runs
/// and destroys, in binding order.
class ILateTickCallback {
public:
    virtual ~ILateTickCallback() = default;
    virtual void LateTick() = 0;
};

} // namespace Engine
