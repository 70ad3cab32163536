#pragma once

#include "Scripts/Actors/Abilites/GameAbility.h"
#include "Scripts/GamePlay/LevelData/Level.h"
#include "Scripts/Utility/SavedRecord.h"

class Cell;

/// The two grids: puts fighters into their cells and keeps the own army in the save.
///
/// From `ClearAllCells` to the next `SpawnOwnActors` the own army is away from its cells. In that time nobody can
/// join it, and the saved army stays as it is.
class ArmyViewAbility final : public GameAbility {
public:
    struct PersistentData {
        static constexpr const char* SAVE_KEY = "ArmyViewAbility";
        static void Describe(Engine::Fields<PersistentData>& fields);

        /// In the order of the cells. A new player has one Bonko in the middle.
        std::vector<ActorInfo> ActorInfos{{ActorTypes::Bonko, 7, 1}};
    };

    static void Describe(Engine::Fields<ArmyViewAbility>& fields);
    /// The one unit of the main scene that has this ability; empty before that scene is there.
    static Ref<GameUnit> FindArmyUnit();

    DisposableAction<Ref<GameUnit>> OnSpawnedActor;

    /// Replaces the own fighters by those of the save.
    void SpawnOwnActors();
    void SpawnEnemyActorsRelativeToLevel(const Level& level);
    void DestroyAllActorsOfSide(ActorSideTypes side);
    /// Lets the fighters leave the grid for a fight.
    void ClearAllCells();
    /// Saves the own army as it stands in the cells.
    void UpdateActorInfos();

    // Each gives nothing while the own army is away, and the last also when no cell is free.
    Ref<GameUnit> SpawnActorInCell(ActorSideTypes side, ActorTypes actorType, int level, int targetCellIndex);
    Ref<GameUnit> SpawnActorInCell(ActorSideTypes side, ActorTypes actorType, int level, Cell& targetCell);
    Ref<GameUnit> TrySpawnActorInRandomCell(ActorSideTypes side, ActorTypes actorType, int level);

    bool HasUnlockedCell(ActorSideTypes side) const { return !UnlockedCells(side).empty(); }
    int UnlockedCellCount(ActorSideTypes side) const { return static_cast<int>(UnlockedCells(side).size()); }
    Ref<Cell> GetRandomUnlockedCell(ActorSideTypes side) const;
    const std::vector<Ref<Cell>>& Cells(ActorSideTypes side) const;

    /// Euler angles that make a fighter face the other side.
    static Engine::Vec3 GetActorRotation(ActorSideTypes side);
    Ref<Engine::Transform> GetActorTransform(ActorSideTypes side) const;

private:
    bool IsAway(ActorSideTypes side) const { return side == ActorSideTypes::Own && _isOwnArmyAway; }
    std::vector<Ref<Cell>> UnlockedCells(ActorSideTypes side) const;
    void Respawn(ActorSideTypes side, std::vector<ActorInfo> army);
    void MendSavedArmy();

    std::vector<Ref<Cell>> ownCells;
    std::vector<Ref<Cell>> enemyCells;
    Ref<Engine::Transform> ownArmyTransform;
    Ref<Engine::Transform> enemyArmyTransform;

    /// Also before the first spawn, when the cells do not show the save yet.
    bool _isOwnArmyAway = true;
    SavedRecord<PersistentData> _persistentData;
};
