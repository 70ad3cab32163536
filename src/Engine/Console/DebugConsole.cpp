/*
 * Holds one console per run and its sorted options.
 */
#include "Engine/Console/DebugConsole.h"

#include "Engine/Core/RunState.h"

namespace Engine {

DebugConsole& DebugConsole::Current() {
    return RunState<DebugConsole>();
}

DebugConsole::Option DebugConsole::AddOption(ConsoleOption option) {
    // Looks for a greater priority, not an equal one: a new 5 among 0, 5, 9 lands before the 9.
    const auto place =
        std::ranges::find_if(_options, [&](const Option& other) { return other->sortPriority > option.sortPriority; });
    return *_options.insert(place, std::make_shared<ConsoleOption>(std::move(option)));
}

} // namespace Engine
