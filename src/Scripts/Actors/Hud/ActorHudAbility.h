#pragma once

#include "Scripts/Actors/Abilites/GameAbility.h"

class CoinReward;

namespace Engine {
class Canvas;
}

/// The health bar above a fighter, and the gold texts that rise from it.
class ActorHudAbility final : public GameAbility, public IPassiveAbility {
public:
    static void Describe(Engine::Fields<ActorHudAbility>& fields);

    /// Call it once the fighter has its side and its health.
    void Init();
    void DisplayGoldReward(double value) const;

    void PassiveAct() override;

private:
    void Destroy() override { _observableHealChanged.Dispose(); }
    void HandleHealChanged(double heal) const;

    Ref<Engine::Canvas> worldCanvas;
    Ref<Engine::Image> fillImage;
    Ref<CoinReward> goldRewardTemplate;
    float goldSpawnOffsetY = 1;
    float goldFlyHeight = 1;
    float goldFlyDuration = 0.5f;

    double _maxHealValue = 0;
    CompositeDisposable _observableHealChanged;
};
