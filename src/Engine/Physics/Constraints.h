/*
 * Packs the frozen axes of a body into one integer, which data can give as the sum of its flags.
 * The single flags start at 2, so all six add up to 126.
 */
#pragma once

#include "Engine/Core/Enums.h"

namespace Engine {

/// The world axes along and about which a body cannot move. Flags, combined with `|`.
enum class Constraints {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

template <>
inline constexpr int ENUM_FLAGS<Constraints> = static_cast<int>(Constraints::FreezeAll);

constexpr Constraints operator|(Constraints first, Constraints second) {
    return Constraints(int(first) | int(second));
}

// Every given flag must be set: `FreezePositionX` alone fails against `FreezePosition`, as 2 & 14
// is not 14. Asking for `None` is always true.
constexpr bool HasAll(Constraints constraints, Constraints flags) {
    return (int(constraints) & int(flags)) == int(flags);
}

} // namespace Engine
