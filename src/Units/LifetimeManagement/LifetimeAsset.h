#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/Component.h"
#include "Units/LifetimeManagement/ILifetime.h"

namespace Mabrion::LifetimeManagement {

/// An asset with a tracked lifetime. Unlike a component, it reports each step before it sets its flag and runs its
/// hook.
class LifetimeAsset : public Engine::Asset, public virtual ILifetime {
public:
    bool IsLifetimeConstructed() const final { return true; }
    bool IsLifetimeInitialized() const final { return _isLifetimeInitialized; }
    std::int32_t GetInstanceID() const final { return Asset::GetInstanceID(); }

    /// Constructs and initializes it in one go, unless it is initialized.
    void OnLifetimeEnable();
    /// Disposes it if it is initialized, and reports it destroyed.
    void OnLifetimeDisable();

protected:
    virtual void OnInitialize() {}
    virtual void OnDisposed() {}

private:
    void OnEnable() final { _isLifetimeInitialized = false; }
    void OnDisable() final;

    bool _isLifetimeInitialized = false;
};

/// Starts the listed assets' lifetimes when it is created, and ends them when it is destroyed.
class LifetimeAssetsReferencer final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<LifetimeAssetsReferencer>& fields);

    /// The one in the loaded scenes, or else a clone of the template "Singletons/LifetimeAssetsReferencer".
    static LifetimeAssetsReferencer& Instance();

private:
    void OnCreate() override;
    void OnDestroy() override;

    std::vector<Engine::Ref<LifetimeAsset>> lifetimeAssets;
};

} // namespace Mabrion::LifetimeManagement
