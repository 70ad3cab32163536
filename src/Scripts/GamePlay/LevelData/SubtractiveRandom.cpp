/*
 * Produces a repeatable number sequence from a seed by subtracting entries of a 55-slot table. The
 * constructor fills and mixes the table, and each sample replaces one slot.
 */
#include "Scripts/GamePlay/LevelData/SubtractiveRandom.h"

#include <cstdlib>
#include <utility>

namespace {

/// Large seeds overflow on the way, and wrap.
std::int32_t WrappingDifference(std::int32_t from, std::int32_t amount) {
    return static_cast<std::int32_t>(std::int64_t{from} - amount);
}

} // namespace

std::int32_t SubtractiveRandom::Subtract(std::int32_t from, std::int32_t amount) {
    const std::int32_t difference = WrappingDifference(from, amount);
    return difference < 0 ? difference + MBIG : difference;
}

SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
    // INT32_MIN has no positive counterpart in 32 bits, so std::abs cannot be used on it.
    std::int32_t previous = MSEED - (seed == INT32_MIN ? MBIG : std::abs(seed));
    std::int32_t current = 1;
    _state[55] = previous;
    for (int i = 1; i < 55; ++i) {
        // As 21 and 55 share no factor, this reaches each slot from 1 to 54 once.
        _state[21 * i % 55] = current;
        previous = std::exchange(current, Subtract(previous, current));
    }
    for (int round = 0; round < 4; ++round) {
        for (int i = 1; i <= 55; ++i) {
            _state[i] = Subtract(_state[i], _state[1 + (i + 30) % 55]);
        }
    }
}

std::int32_t SubtractiveRandom::InternalSample() {
    // Both positions run from 1 to 55 and then return to 1; slot 0 is not used.
    _inext = _inext % 55 + 1;
    _inextp = _inextp % 55 + 1;
    const bool hitsLimit = WrappingDifference(_state[_inext], _state[_inextp]) == MBIG;
    return _state[_inext] = hitsLimit ? MBIG - 1 : Subtract(_state[_inext], _state[_inextp]);
}
