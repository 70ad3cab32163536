/*
 * Keeps two lists of cells, and moves armies between the save, the level data and the grid.
 * Respawn dismisses a side's fighters and spawns the new ones through SpawnActorInCell, where the
 * random spawn also ends; UpdateActorInfos goes the other way, from the own cells to the save. The
 * away flag ties them together: ClearAllCells sets it, SpawnOwnActors clears it, and while it is
 * set own spawns give nothing and saving is skipped.
 */
#include "Scripts/GamePlay/Armies/ArmyViewAbility.h"

#include "Engine/Core/Fields.h"
#include "Events/Utility/FunctionalExtension/CollectionExtensions.h"
#include "Scripts/Actors/Abilites/ActorBaseAbility.h"
#include "Scripts/Actors/Fighters.h"
#include "Scripts/Actors/Hud/ActorHudAbility.h"
#include "Scripts/GamePlay/Armies/ArmyFactoryAbility.h"
#include "Scripts/GamePlay/Armies/Cell.h"
#include "Scripts/GamePlay/LevelData/LevelManager.h"
#include "Units/UnitFilter/UnitFilter.h"

using namespace Engine;

REGISTER_TYPE(ArmyViewAbility::PersistentData);
REGISTER_TYPE(ArmyViewAbility, GameAbility);

void ArmyViewAbility::PersistentData::Describe(Fields<PersistentData>& fields) {
    fields.Add("ActorInfos", &PersistentData::ActorInfos);
}

void ArmyViewAbility::Describe(Fields<ArmyViewAbility>& fields) {
    fields.Add("ownCells", &ArmyViewAbility::ownCells);
    fields.Add("enemyCells", &ArmyViewAbility::enemyCells);
    fields.Required("ownArmyTransform", &ArmyViewAbility::ownArmyTransform);
    fields.Required("enemyArmyTransform", &ArmyViewAbility::enemyArmyTransform);
    fields.Inject(&ArmyViewAbility::_persistentData);
}

Ref<GameUnit> ArmyViewAbility::FindArmyUnit() {
    const auto armies = Mabrion::UnitFramework::NewFilter<GameUnit>().With<ArmyViewAbility>().Build();
    return armies->Count() > 0 ? *armies->begin() : nullptr;
}

void ArmyViewAbility::SpawnOwnActors() {
    // Mending comes first because a bad cell index or level would throw in the middle of the
    // spawning. The flag must fall before the respawn, since SpawnActorInCell gives nothing for an
    // own army that is away.
    MendSavedArmy();
    _isOwnArmyAway = false;
    Respawn(ActorSideTypes::Own, _persistentData->ActorInfos);
}

void ArmyViewAbility::SpawnEnemyActorsRelativeToLevel(const Level& level) {
    Respawn(ActorSideTypes::Enemy, level.ActorInfos());
}

// A copy, since the caller may pass the saved army, which the listeners of a spawn may save anew while it is walked.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void ArmyViewAbility::Respawn(ActorSideTypes side, std::vector<ActorInfo> army) {
    DestroyAllActorsOfSide(side);
    for (const ActorInfo& info : army) {
        SpawnActorInCell(side, info.ActorType(), info.Level(), info.CellIndex());
    }
}

void ArmyViewAbility::MendSavedArmy() {
    std::vector<ActorInfo>& army = _persistentData->ActorInfos;
    OrderedSet<int> takenCells;
    // The cell is claimed in the last test, so an entry already refused for its type or level does
    // not block one that is usable. Of two usable entries for cell 7 the first stays and the
    // second goes.
    const std::size_t dropped = std::erase_if(army, [&](const ActorInfo& info) {
        return EnumName(info.ActorType()).empty() || info.Level() < 1 ||
               info.Level() > LevelManager::LIMIT_UNIT_LEVEL || info.CellIndex() < 0 ||
               info.CellIndex() >= std::ssize(ownCells) || !takenCells.Add(info.CellIndex());
    });
    // Reached also when the save was empty to begin with, with nothing dropped. The default is one
    // Bonko of level 1 in cell 7.
    if (army.empty()) {
        army = PersistentData().ActorInfos;
        _persistentData.SaveMended("it holds no usable fighter, so the army is the starting one again");
    } else if (dropped > 0) {
        _persistentData.SaveMended(
            fmt::format("dropped {} of its fighters for an impossible type, level or cell", dropped));
    }
}

void ArmyViewAbility::DestroyAllActorsOfSide(ActorSideTypes side) {
    for (const Ref<GameUnit>& fighter : Fighters::OfSide(side)) {
        Fighters::Dismiss(*fighter);
    }
}

void ArmyViewAbility::ClearAllCells() {
    // Without the flag, the next UpdateActorInfos would find the cells empty and save an army of
    // nobody.
    _isOwnArmyAway = true;
    for (const auto* cells : {&ownCells, &enemyCells}) {
        for (const Ref<Cell>& cell : *cells) {
            cell->Clear();
        }
    }
}

void ArmyViewAbility::UpdateActorInfos() {
    if (_isOwnArmyAway) {
        return;
    }
    std::vector<ActorInfo> army;
    for (const Ref<Cell>& cell : ownCells) {
        if (cell->IsLocked()) {
            const auto fighter = cell->ActorInCell()->GetAbility<ActorBaseAbility>();
            // Index is saved here and later used as a position in ownCells, so the two must agree
            // for a fighter to come back to its cell.
            army.emplace_back(fighter->ActorType(), cell->Index(), fighter->Level());
        }
    }
    _persistentData->ActorInfos = std::move(army);
    _persistentData.Save();
}

Ref<GameUnit> ArmyViewAbility::SpawnActorInCell(ActorSideTypes side, ActorTypes actorType, int level,
                                                int targetCellIndex) {
    if (targetCellIndex < 0 || targetCellIndex >= std::ssize(Cells(side))) {
        throw OutOfRangeException("targetCellIndex");
    }
    return SpawnActorInCell(side, actorType, level, *Cells(side)[targetCellIndex]);
}

Ref<GameUnit> ArmyViewAbility::SpawnActorInCell(ActorSideTypes side, ActorTypes actorType, int level,
                                                Cell& targetCell) {
    if (IsAway(side)) {
        return nullptr;
    }
    GameUnit& fighter = GetAbility<ArmyFactoryAbility>()->GetActor(actorType, level - 1, GetActorTransform(side).Get(),
                                                                   targetCell.GetTransform().Position());
    fighter.GetTransform().Rotate(GetActorRotation(side));
    fighter.GetAbility<ActorBaseAbility>()->Init(side, level);
    fighter.GetAbility<ActorHudAbility>()->Init();
    // Overwrites whoever the cell held, so a caller that reuses a taken cell dismisses its fighter
    // first, as MergeActors does. Listeners are told last and find the new one initialized and in
    // place.
    targetCell.SetActorInCell(fighter);
    OnSpawnedActor.Invoke(fighter);
    return fighter;
}

Ref<GameUnit> ArmyViewAbility::TrySpawnActorInRandomCell(ActorSideTypes side, ActorTypes actorType, int level) {
    const Ref<Cell> cell = GetRandomUnlockedCell(side);
    return cell ? SpawnActorInCell(side, actorType, level, *cell) : nullptr;
}

Ref<Cell> ArmyViewAbility::GetRandomUnlockedCell(ActorSideTypes side) const {
    const std::vector<Ref<Cell>> cells = UnlockedCells(side);
    return cells.empty() ? nullptr : Trelvik::Utility::FunctionalExtension::CollectionExtensions::RandomOne(cells);
}

std::vector<Ref<Cell>> ArmyViewAbility::UnlockedCells(ActorSideTypes side) const {
    // Works on a copy, so the grid keeps its cells. While the own army is away none of its cells
    // counts as free, which makes a random spawn give nothing.
    std::vector<Ref<Cell>> cells = Cells(side);
    std::erase_if(cells, [&](const Ref<Cell>& cell) { return IsAway(side) || cell->IsLocked(); });
    return cells;
}

const std::vector<Ref<Cell>>& ArmyViewAbility::Cells(ActorSideTypes side) const {
    return side == ActorSideTypes::Own ? ownCells : enemyCells;
}

Vec3 ArmyViewAbility::GetActorRotation(ActorSideTypes side) {
    // The enemy gets half a turn about the vertical axis, which the spawn applies on top of the
    // fighter's own rotation.
    return {0, side == ActorSideTypes::Own ? 0 : 180, 0};
}

Ref<Transform> ArmyViewAbility::GetActorTransform(ActorSideTypes side) const {
    return side == ActorSideTypes::Own ? ownArmyTransform : enemyArmyTransform;
}
