/*
 * Collects events as lines of JSON in memory and appends them to a file in batches. `Add` fills
 * the buffer, and `Flush` empties it when the batch is full, when the pause state changes, or on
 * disposal.
 */
#include "Sdk/Analytics/EventJournal.h"

#include "Engine/Application.h"
#include "Engine/Core/Fields.h"

namespace Sdk {

using namespace Engine;

namespace {

constexpr const char* FILE_NAME = "events.jsonl";
constexpr const char* OLD_FILE_NAME = "events.old.jsonl";

} // namespace

REGISTER_TYPE(EventJournal, Object, IDisposable);

EventJournal::EventJournal() {
    // The handler uses this object, so the connection is kept as a member. It flushes on resuming
    // too.
    _pauseChanged = Application::Current().PauseChanged.Add([this](bool /*paused*/) { Flush(); });
}

void EventJournal::Add(const std::string& name, Json parameters) {
    Json event = Json::Object();
    event.Set("name", name);
    // Null parameters become an empty object, so each line has the same shape.
    event.Set("parameters", parameters.IsNull() ? Json::Object() : std::move(parameters));
    _buffer += event.ToString() + '\n';
    if (++_bufferedCount >= MAX_BUFFERED_EVENTS) {
        Flush();
    }
}

void EventJournal::Flush() {
    // Emptied before the write is tried, so a failed batch is not written again and cannot pile up
    // in memory.
    const std::string lines = std::exchange(_buffer, {});
    if (std::exchange(_bufferedCount, 0) == 0) {
        return;
    }
    const DataFolder& data = Application::Current().GetDataFolder();
    if (!data.IsHeld()) {
        return;
    }
    try {
        const Files::Folder folder = data.Open().Below("Analytics", true);
        if (const auto unkept = folder.AppendLines(FILE_NAME, lines, MAX_FILE_BYTES, OLD_FILE_NAME)) {
            Log::Warning("Some analytics events are written, but the disk may not keep them: {}", *unkept);
        }
    } catch (const Exception& failure) {
        // The disk's failure, or whatever took the journal's place as it was opened.
        Log::Warning("Some analytics events are lost: {}", failure.what());
    }
}

} // namespace Sdk
