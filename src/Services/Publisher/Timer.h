#pragma once

#include <chrono>
#include <string>

namespace Ostrel::Common {

/// A length of time, to a tenth of a microsecond. Whole seconds, milliseconds and so on convert to it.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// "[-][days.]hh:mm:ss[.fffffff]".
std::string ToString(TimeSpan span);

/// A deadline on the wall clock, which runs on while the game is paused or slowed.
class Timer {
public:
    /// Starts it.
    explicit Timer(TimeSpan duration) : _duration(duration) { Reset(); }

    bool IsWorking() const;
    bool IsElapsed() const { return !IsWorking(); }
    void Reset();

private:
    TimeSpan _duration;
    /// Since the epoch.
    TimeSpan _threshold{};
};

} // namespace Ostrel::Common
