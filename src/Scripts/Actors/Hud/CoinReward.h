#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Packages.h"

/// The text that floats up from an enemy to show what a hit is worth.
class CoinReward final : public Engine::Component {
public:
    static void Describe(Engine::Fields<CoinReward>& fields);

    void DisplayGoldReward(double value) const;

private:
    Ref<Engine::Text> goldReward;
};
