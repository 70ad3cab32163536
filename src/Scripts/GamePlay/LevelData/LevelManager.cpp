/*
 * Builds an enemy army from a level number. The number gives a total strength and a highest
 * fighter level, a seeded generator picks the army's size and layout, and the strength is then
 * shared out among the shuffled fighters. Initialize must have fetched the config before a level
 * is generated.
 */
#include "Scripts/GamePlay/LevelData/LevelManager.h"

#include "Engine/Core/Fields.h"
#include "Scripts/GamePlay/LevelData/LevelManagerConfig.h"
#include "Services/Configs/IConfigProvider.h"

#include <cmath>

using namespace Engine;

namespace {

/// Halves go away from zero.
int RoundInto(float value, int min, int max) {
    return static_cast<int>(std::clamp<double>(std::round(static_cast<double>(value)), min, max));
}

} // namespace

REGISTER_TYPE(LevelManager, Trelvik::Initilization::IInitializableSync);

void LevelManager::Describe(Fields<LevelManager>& fields) {
    fields.Inject(&LevelManager::_configProvider);
}

void LevelManager::Initialize() {
    _config = _configProvider->Get<LevelManagerConfig>();
}

int LevelManager::GetEnemyArmy(int level) {
    const auto x = static_cast<float>(level);
    // Level 10 gives 15 - 0.82 - 1, about 13.18, so a strength of 13. The sine makes the growth
    // uneven.
    return RoundInto(x * 1.5f + std::sin(x) * 1.5f - 1, 0, MAX_UNIT * LIMIT_UNIT_LEVEL);
}

int LevelManager::GetMaxUnitLevel(int level) {
    return RoundInto(static_cast<float>(level) / 25 * 5 + 1, 1, LIMIT_UNIT_LEVEL);
}

// The order of the draws decides the army: its size, then the code, then the shuffle.
Level LevelManager::GenerateLevel(int level) {
    // Seeding anew for each call makes the army independent of the levels generated before.
    _rand = SubtractiveRandom(static_cast<std::int32_t>(std::int64_t{level} + SEED));
    _enemyArmy = GetEnemyArmy(level);
    _maxUnitLevel = GetMaxUnitLevel(level);

    const int fewest = (_enemyArmy + _maxUnitLevel - 1) / _maxUnitLevel;
    // The lower bound is the strength divided by the highest level, rounded up: 13 with level 3
    // needs 5 fighters. The upper bound leaves at least one level for each.
    const int count = std::clamp(_rand.Next(1, MAX_UNIT + 1), fewest, _enemyArmy);
    return Level(ConvertUnitCodeInActorInfos(GetUnitCode(count)));
}

const std::string& LevelManager::GetUnitCode(int count) {
    const LevelManagerConfig::Codes& codes = _config->CodesFor(count);
    if (codes.empty()) {
        throw OutOfRangeException("LevelManagerConfig has no code for an army of {}", count);
    }
    return codes[_rand.Next(0, static_cast<int>(codes.size()))];
}

std::vector<ActorInfo> LevelManager::ConvertUnitCodeInActorInfos(std::string unitCode) {
    std::erase(unitCode, ' ');
    std::vector<ActorInfo> fighters;
    for (int cell = 0; cell < std::ssize(unitCode); ++cell) {
        if (unitCode[cell] == 'K' || unitCode[cell] == 'B') {
            fighters.emplace_back(unitCode[cell] == 'K' ? ActorTypes::Bonko : ActorTypes::Bomb, cell, 1);
        }
    }
    const auto count = static_cast<int>(fighters.size());
    for (int left = count; left > 1; --left) {
        // Levels are handed out highest first, so without the shuffle the strongest would always
        // stand in the first cells.
        std::swap(fighters[left - 1], fighters[_rand.Next(left)]);
    }
    const std::vector<int> levels = CalculateActorLevels(count);
    for (int i = 0; i < count; ++i) {
        fighters[i].ChangeLevel(levels[i]);
    }
    return fighters;
}

std::vector<int> LevelManager::CalculateActorLevels(int count) const {
    // Each takes all it may while leaving level 1 for everyone after it.
    std::vector<int> levels;
    int strength = _enemyArmy;
    for (int after = count - 1; after >= 0; --after) {
        // Strength 13 for 5 fighters of at most level 3 gives 3, 3, 3, 3 and 1.
        strength -= levels.emplace_back(std::clamp(strength - after, 1, _maxUnitLevel));
    }
    return levels;
}
