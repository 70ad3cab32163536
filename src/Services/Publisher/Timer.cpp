/*
 * Turns a duration into a fixed point on the clock, which `IsWorking` compares with the current
 * time, so that setting the clock forward or back shortens or lengthens the wait.
 */
#include "Services/Publisher/Timer.h"

#include "Engine/Application.h"
#include "Engine/Host/IMachine.h"

namespace Ostrel::Common {
namespace {

TimeSpan UtcNow() {
    using Engine::Application;
    const auto now =
        Application::IsRunning() ? Application::Current().Machine().UtcNow() : std::chrono::system_clock::now();
    return std::chrono::floor<TimeSpan>(now.time_since_epoch());
}

} // namespace

std::string ToString(TimeSpan span) {
    constexpr std::uint64_t PER_SECOND = TimeSpan::period::den;
    const auto count = static_cast<std::uint64_t>(span.count());
    // Negated as unsigned, because the lowest count has no positive counterpart in 64 signed bits.
    const std::uint64_t ticks = span.count() < 0 ? 0 - count : count;
    const std::uint64_t seconds = ticks / PER_SECOND;
    const std::uint64_t days = seconds / 86400;
    // For example, -90061.5 seconds gives "-1.01:01:01.5000000".
    return fmt::format("{}{}{:02}:{:02}:{:02}{}", span.count() < 0 ? "-" : "", days > 0 ? fmt::format("{}.", days) : "",
                       seconds / 3600 % 24, seconds / 60 % 60, seconds % 60,
                       ticks % PER_SECOND > 0 ? fmt::format(".{:07}", ticks % PER_SECOND) : "");
}

bool Timer::IsWorking() const {
    // Strictly less, so the instant of the threshold itself already counts as elapsed.
    return UtcNow() < _threshold;
}

void Timer::Reset() {
    // The longest span is a fair way to say "never", and must not overflow.
    const TimeSpan now = UtcNow();
    _threshold = now + std::min(_duration, TimeSpan::max() - now);
}

} // namespace Ostrel::Common
