/*
 * Puts one shared prefix before consent messages and passes them to the engine's log as
 * information, warning or error.
 */
#pragma once

#include "Engine/Core/Log.h"

namespace Vexa {

inline constexpr std::string_view LOG_PREFIX = "[Ostrel User Consent Manager] ";

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    // The message is formatted first and handed over as an argument, so braces in the finished
    // text are not read as placeholders.
    Engine::Log::Info("{}{}", LOG_PREFIX, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Engine::Log::Warning("{}{}", LOG_PREFIX, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Engine::Log::Error("{}{}", LOG_PREFIX, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Vexa
