/*
 * Diverts the engine's log into a list while the object lives, then puts the former output back
 * and judges what is left. `Take` removes the entries a test expected, so an exception still in
 * the list at the end becomes a test failure.
 */
#include "Support/CapturedLog.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Testing {

using Engine::LogEntry;
using Engine::LogType;

CapturedLog::CapturedLog()
    : _outerOutput(Engine::Log::SetOutput([this](const LogEntry& entry) { _entries.push_back(entry); })) {}

CapturedLog::~CapturedLog() {
    // Goes back first, since the capturing lambda holds `this` and must not be called once the
    // object is gone.
    Engine::Log::SetOutput(_outerOutput);
    for (const LogEntry& entry : _entries) {
        if (entry.type == LogType::Exception) {
            ADD_FAILURE() << "Unexpected exception in the log: " << entry.message << '\n' << entry.stackTrace;
        }
    }
    // A failure added by the loop above counts too, so an untaken exception also brings out the
    // captured errors.
    if (testing::Test::HasFailure()) {
        for (const std::string& error : Messages(LogType::Error)) {
            _outerOutput({LogType::Error, error});
        }
    }
}

std::vector<std::string> CapturedLog::Messages(LogType type) const {
    std::vector<std::string> messages;
    for (const LogEntry& entry : _entries) {
        if (entry.type == type) {
            messages.push_back(entry.message);
        }
    }
    return messages;
}

std::vector<std::string> CapturedLog::Take(LogType type) {
    std::vector<std::string> messages = Messages(type);
    std::erase_if(_entries, [type](const LogEntry& entry) { return entry.type == type; });
    return messages;
}

int CapturedLog::Count(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(
        _entries, [text](const LogEntry& entry) { return entry.message.find(text) != std::string::npos; }));
}

} // namespace Testing
