/*
 * Holds the plain values that describe armies: a fighter with its cell, level and type, and a
 * level as a list of fighters that it hands out for reading only.
 */
#pragma once

#include "Engine/Core/Object.h"
#include "Scripts/Actors/ActorTypes.h"

/// One fighter of a saved or a generated army.
class ActorInfo {
public:
    static void Describe(Engine::Fields<ActorInfo>& fields);

    ActorInfo() = default;
    ActorInfo(ActorTypes actorType, int cellIndex, int level)
        : _cellIndex(cellIndex), _level(level), _actorType(actorType) {}

    int CellIndex() const { return _cellIndex; }
    int Level() const { return _level; }
    ActorTypes ActorType() const { return _actorType; }
    // Generation creates fighters at level 1 and sets their real levels here, after shuffling
    // them.
    void ChangeLevel(int level) { _level = level; }

    bool operator==(const ActorInfo&) const = default;

private:
    int _cellIndex = 0;
    int _level = 0;
    ActorTypes _actorType = ActorTypes::Bonko;
};

/// A generated enemy army.
class Level {
public:
    explicit Level(std::vector<ActorInfo> actorInfos) : _actorInfos(std::move(actorInfos)) {}

    const std::vector<ActorInfo>& ActorInfos() const { return _actorInfos; }

private:
    std::vector<ActorInfo> _actorInfos;
};
