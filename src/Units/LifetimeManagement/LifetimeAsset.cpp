/*
 * Drives an asset's lifetime by hand: the referencer enables each listed asset when it is created
 * and disables each when it is destroyed. One flag guards both directions, so a repeated enable or
 * disposal does nothing, and an asset that was disposed can be enabled again.
 */
#include "Units/LifetimeManagement/LifetimeAsset.h"

#include "Engine/Assets/Resources.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RunState.h"
#include "Engine/Scene/World.h"
#include "Units/LifetimeManagement/Lifetime.h"

using namespace Engine;

namespace Mabrion::LifetimeManagement {

REGISTER_TYPE(LifetimeAsset, Asset, ILifetime);
REGISTER_TYPE(LifetimeAssetsReferencer, Behaviour);

void LifetimeAsset::OnLifetimeEnable() {
    if (_isLifetimeInitialized) {
        return;
    }
    Lifetime::OnConstructed(*this);
    Lifetime::OnInitialized(*this);
    _isLifetimeInitialized = true;
    // The flag is already set here, so an asset whose hook throws still counts as initialized and
    // can be disposed.
    OnInitialize();
}

void LifetimeAsset::OnLifetimeDisable() {
    OnDisable();
    // Reported even if the asset was never initialized or OnDisable has already disposed it.
    Lifetime::OnDestroyed(*this);
}

void LifetimeAsset::OnDisable() {
    if (!_isLifetimeInitialized) {
        return;
    }
    Lifetime::OnDisposed(*this);
    _isLifetimeInitialized = false;
    OnDisposed();
}

void LifetimeAssetsReferencer::Describe(Fields<LifetimeAssetsReferencer>& fields) {
    fields.Add("lifetimeAssets", &LifetimeAssetsReferencer::lifetimeAssets);
}

LifetimeAssetsReferencer& LifetimeAssetsReferencer::Instance() {
    auto& instance = RunState<Ref<LifetimeAssetsReferencer>>();
    if (!instance) {
        instance = World::Current().FindComponent<LifetimeAssetsReferencer>();
    }
    // Reached when neither the stored reference nor the world yields one. The clone is stored, so
    // the next call finds it at once.
    if (!instance) {
        instance =
            Instantiate(Resources::Current().Load<LifetimeAssetsReferencer>("Singletons/LifetimeAssetsReferencer"));
    }
    return *instance;
}

void LifetimeAssetsReferencer::OnCreate() {
    std::string report = "Loading LifetimeAsset references...";
    for (const Ref<LifetimeAsset>& asset : lifetimeAssets) {
        report += "\n" + asset->Name();
        asset->OnLifetimeEnable();
    }
    Log::Info("{}", report);
}

void LifetimeAssetsReferencer::OnDestroy() {
    for (const Ref<LifetimeAsset>& asset : lifetimeAssets) {
        asset->OnLifetimeDisable();
    }
}

} // namespace Mabrion::LifetimeManagement
