#pragma once

#include "Engine/Assets/Json.h"
#include "Engine/Core/Delegate.h"
#include "Engine/Core/IDisposable.h"
#include "Engine/Core/Object.h"

namespace Sdk {

/// Where the stand-ins send their events: "Analytics/events.jsonl" in the data folder, a line for each. A full file
/// becomes "events.old.jsonl", in place of the one before. Buffered lines are written when the application pauses or
/// quits.
class EventJournal final : public Engine::Object, public Engine::IDisposable {
public:
    static constexpr std::size_t MAX_FILE_BYTES = 1 << 20;
    static constexpr int MAX_BUFFERED_EVENTS = 20;

    EventJournal();

    void Add(const std::string& name, Engine::Json parameters);
    /// Events that cannot be written are dropped with a warning: they must never stop the game. Where they are
    /// written and the disk then fails to flush them, the warning says that instead.
    void Flush();
    void Dispose() override { Flush(); }

private:
    std::string _buffer;
    int _bufferedCount = 0;
    Engine::Connection _pauseChanged;
};

} // namespace Sdk
