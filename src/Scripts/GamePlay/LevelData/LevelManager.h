#pragma once

#include "Scripts/GamePlay/LevelData/Level.h"
#include "Scripts/GamePlay/LevelData/SubtractiveRandom.h"
#include "Scripts/Packages.h"
#include "Services/Initilization/IInitializable.h"

class LevelManagerConfig;

/// Turns a level number into its enemy army, always the same one.
class LevelManager final : public Trelvik::Initilization::IInitializableSync {
public:
    static constexpr int SEED = 12345;
    static constexpr int LIMIT_UNIT_LEVEL = 11;
    static constexpr int MAX_UNIT = 10;

    static void Describe(Engine::Fields<LevelManager>& fields);

    /// The army's strength: the sum of its fighters' levels.
    static int GetEnemyArmy(int level);
    /// The highest level that one of its fighters can have.
    static int GetMaxUnitLevel(int level);

    void Initialize() override;

    /// Throws `OutOfRangeException` for a level below 1.
    Level GenerateLevel(int level);

    // The steps of a generation, which go on from the generator and the limits of the last one.
    const std::string& GetUnitCode(int count);
    std::vector<ActorInfo> ConvertUnitCodeInActorInfos(std::string unitCode);
    /// That many levels whose sum comes as near the strength as it can, the highest first.
    std::vector<int> CalculateActorLevels(int count) const;

private:
    SubtractiveRandom _rand{SEED};
    int _enemyArmy = 0;
    int _maxUnitLevel = 1;
    Ref<LevelManagerConfig> _config;
    IConfigProvider* _configProvider = nullptr;
};
