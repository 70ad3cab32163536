#pragma once

#include "Engine/Scene/Component.h"
#include "Units/LifetimeManagement/ILifetime.h"

namespace Mabrion::LifetimeManagement {

/// A component with a tracked lifetime: constructed at its creation, initialized before its first frame, and disposed
/// at its release or destruction. Each hook runs before the registry hears of that step.
class LifetimeBehaviour : public Engine::Behaviour, public virtual ILifetime, public ILifetimePoolable {
public:
    bool IsLifetimeConstructed() const final { return _isLifetimeConstructed; }
    bool IsLifetimeInitialized() const final { return _isLifetimeInitialized; }
    std::int32_t GetInstanceID() const final { return Behaviour::GetInstanceID(); }

    void ForceConstruct() final;
    /// Constructs and initializes it, as far as that has not happened yet.
    void Start() final;
    /// After a release this initializes it again, but does not put it back into the live lists.
    void Pick() final { Start(); }
    /// Disposes it, initialized or not, unless it is disposed already.
    void Release() override;

protected:
    virtual void Construct() {}
    virtual void Initialize() {}
    virtual void Dispose() {}
    virtual void Destroy() {}

private:
    void OnCreate() final { ForceConstruct(); }
    void OnDestroy() final;
    void OnDiscard() final;

    void FireConstructedEvent();
    void FireInitializedEvent();
    void FireDisposedEvent();
    void FireDestroyedEvent();

    bool _isLifetimeConstructed = false;
    bool _isLifetimeInitialized = false;
    bool _needsDisposal = false;
};

} // namespace Mabrion::LifetimeManagement
