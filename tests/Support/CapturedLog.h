#pragma once

#include "Engine/Core/Log.h"

#include <vector>

namespace Testing {

/// Keeps the log while it lives. A logged exception that the test has not taken fails the test.
class CapturedLog {
public:
    CapturedLog();
    ~CapturedLog();
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    /// The messages of that type so far, in order.
    std::vector<std::string> Messages(Engine::LogType type) const;
    /// As `Messages`, and forgets them. An exception's reads "Type: message".
    std::vector<std::string> Take(Engine::LogType type);
    std::vector<std::string> TakeExceptions() { return Take(Engine::LogType::Exception); }
    std::vector<std::string> TakeErrors() { return Take(Engine::LogType::Error); }

    /// The number of entries of any type that contain the text.
    int Count(std::string_view text) const;

private:
    std::vector<Engine::LogEntry> _entries;
    Engine::Log::Output _outerOutput;
};

} // namespace Testing
