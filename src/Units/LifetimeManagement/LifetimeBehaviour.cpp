/*
 * Runs a component's hooks in step with its flags and the registry. Construction happens once,
 * while initialization and disposal may alternate as a pool releases and picks the component
 * again; destruction begins with whatever disposal is still due.
 */
#include "Units/LifetimeManagement/LifetimeBehaviour.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Units/LifetimeManagement/Lifetime.h"

namespace Mabrion::LifetimeManagement {

REGISTER_TYPE(LifetimeBehaviour, Engine::Behaviour, ILifetime, ILifetimePoolable);

void LifetimeBehaviour::ForceConstruct() {
    if (!_isLifetimeConstructed) {
        Construct();
        FireConstructedEvent();
    }
}

void LifetimeBehaviour::Start() {
    ForceConstruct();
    if (!_isLifetimeInitialized) {
        Initialize();
        FireInitializedEvent();
    }
}

void LifetimeBehaviour::Release() {
    // Construction and initialization both set the flag, so a component that never started is
    // disposed too. It is cleared first, so a Release from within Dispose does nothing.
    if (std::exchange(_needsDisposal, false)) {
        // A failing hook must not leave the component in the live lists, where it would outlive itself.
        Engine::Log::Guarded([this] { Dispose(); });
        FireDisposedEvent();
    }
}

void LifetimeBehaviour::OnDestroy() {
    // The qualified call skips overrides in derived classes.
    Engine::Log::Guarded([this] { LifetimeBehaviour::Release(); });
    Engine::Log::Guarded([this] { Destroy(); });
    FireDestroyedEvent();
}

void LifetimeBehaviour::OnDiscard() {
    if (_isLifetimeConstructed) {
        OnDestroy();
    } else {
        // Without construction there is nothing to undo, so neither Dispose nor Destroy runs.
        FireDestroyedEvent();
    }
}

void LifetimeBehaviour::FireConstructedEvent() {
    _isLifetimeConstructed = _needsDisposal = true;
    Lifetime::OnConstructed(*this);
}

void LifetimeBehaviour::FireInitializedEvent() {
    _isLifetimeInitialized = _needsDisposal = true;
    Lifetime::OnInitialized(*this);
}

void LifetimeBehaviour::FireDisposedEvent() {
    _isLifetimeInitialized = false;
    Lifetime::OnDisposed(*this);
}

void LifetimeBehaviour::FireDestroyedEvent() {
    Lifetime::OnDestroyed(*this);
}

} // namespace Mabrion::LifetimeManagement
