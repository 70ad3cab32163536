#include "Engine/Core/Log.h"

#include "Engine/Core/Enums.h"
#include "Engine/Core/Exceptions.h"

#include <cstdio>
#include <utility>

namespace Engine::Log {
namespace {

void WriteToStandardError(const LogEntry& entry) {
    std::string text = fmt::format("[{}] {}\n", EnumName(entry.type), entry.message);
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
