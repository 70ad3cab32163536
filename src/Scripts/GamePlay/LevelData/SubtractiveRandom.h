#pragma once

#include <array>
#include <cstdint>

/// Knuth's subtractive generator. Every level's army follows from its numbers, so they must never change.
class SubtractiveRandom {
public:
    explicit SubtractiveRandom(std::int32_t seed);

    /// From 0 up to but not including 2^31 - 1.
    std::int32_t InternalSample();
    /// From 0 up to but not including 1.
    double Sample() { return InternalSample() * (1.0 / MBIG); }

    /// The upper end is not included.
    int Next(int max) { return static_cast<int>(Sample() * max); }
    int Next(int min, int max) { return Next(max - min) + min; }

private:
    static constexpr std::int32_t MBIG = 2147483647;
    static constexpr std::int32_t MSEED = 161803398;

    static std::int32_t Subtract(std::int32_t from, std::int32_t amount);

    /// Places 1 to 55 are used.
    std::array<std::int32_t, 56> _state{};
    int _inext = 0;
    int _inextp = 21;
};
