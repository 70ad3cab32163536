#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>

namespace Engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

struct LogEntry {
    LogType type;
    std::string message;
    /// Empty for anything milder than an error.
    std::string stackTrace;
};

/// The program's log, for the main thread. Entries go to standard error and to the application's message event.
namespace Log {

void Write(LogType type, std::string message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Log, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs the exception's type and message, and where it was thrown if it knows.
void Exception(const std::exception& exception);
void Exception(const std::exception_ptr& exception);

/// Runs a callback whose failure must not stop its caller. Returns false if it threw, which is logged.
template <class Callback>
bool Guarded(Callback&& callback) {
    try {
        std::forward<Callback>(callback)();
        return true;
    } catch (...) {
        Exception(std::current_exception());
        return false;
    }
}

using Output = std::function<void(const LogEntry&)>;

/// Sends the entries somewhere else than standard error. Returns the output that it replaces.
Output SetOutput(Output output);

} // namespace Log
} // namespace Engine
