/*
 * Turns messages and exceptions into entries and passes each to one replaceable output, which is
 * standard error until SetOutput changes it. Line breaks are folded only by the standard error
 * output, so a replacement receives the message as it was given.
 */
#include "Engine/Core/Log.h"

#include "Engine/Core/Enums.h"
#include "Engine/Core/Exceptions.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <utility>

namespace Engine::Log {
namespace {

/// The message with each run of white space that breaks a line made one space, so that every entry is one line and a
/// message that quotes outside text cannot pass a line of its own for another entry.
std::string OnOneLine(std::string_view message) {
    constexpr std::string_view BREAKS = "\r\n", BLANKS = " \t\r\n";
    std::string line;
    // With "one ", a line break and "  two", the first pass trims to "one", adds one space and
    // resumes at "two", giving "one two". Breaks at either end add no space.
    for (std::size_t at = 0; at < message.size();) {
        const std::size_t breakAt = std::min(message.find_first_of(BREAKS, at), message.size());
        line += message.substr(at, breakAt - at);
        at = std::min(message.find_first_not_of(BLANKS, breakAt), message.size());
        if (breakAt < message.size()) {
            // If the line is all blanks, find_last_not_of gives npos, which wraps to 0 when one is
            // added, so everything is erased.
            line.erase(std::min(line.find_last_not_of(BLANKS) + 1, line.size()));
            line += !line.empty() && at < message.size() ? " " : "";
        }
    }
    return line;
}

void WriteToStandardError(const LogEntry& entry) {
    std::string text = fmt::format("[{}] {}\n", EnumName(entry.type), OnOneLine(entry.message));
    // Errors and asserts carry a trace too, but only exceptions print it here.
    if (entry.type == LogType::Exception) {
        text += entry.stackTrace + "\n";
    }
    std::fwrite(text.data(), 1, text.size(), stderr);
}

Output& CurrentOutput() {
    static Output output = WriteToStandardError;
    return output;
}

void Publish(const LogEntry& entry) {
    CurrentOutput()(entry);
}

} // namespace

void Write(LogType type, std::string message) {
    const bool isMild = type == LogType::Log || type == LogType::Warning;
    Publish({type, std::move(message), isMild ? "" : StackTrace().ToString()});
}

void Exception(const std::exception& exception) {
    // An exception of another family has no recorded origin, so its trace shows where it was
    // logged instead.
    const auto* ours = dynamic_cast<const Engine::Exception*>(&exception);
    Publish({LogType::Exception, fmt::format("{}: {}", Demangle(typeid(exception).name()), exception.what()),
             (ours ? ours->Origin() : StackTrace()).ToString()});
}

void Exception(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& known) {
        Exception(known);
    } catch (...) {
        Write(LogType::Exception, "An exception of an unknown type");
    }
}

Output SetOutput(Output output) {
    return std::exchange(CurrentOutput(), std::move(output));
}

} // namespace Engine::Log
