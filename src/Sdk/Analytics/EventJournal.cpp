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
    _pauseChanged = Application::Current().PauseChanged.Add([this](bool /*paused*/) { Flush(); });
}

void EventJournal::Add(const std::string& name, Json parameters) {
    Json event = Json::Object();
    event.Set("name", name);
    event.Set("parameters", parameters.IsNull() ? Json::Object() : std::move(parameters));
    _buffer += event.ToString() + '\n';
    if (++_bufferedCount >= MAX_BUFFERED_EVENTS) {
        Flush();
    }
}

void EventJournal::Flush() {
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
        std::string lead;
        try {
            if (const auto written = folder.Read(FILE_NAME, MAX_FILE_BYTES)) {
                if (written->size() + lines.size() > MAX_FILE_BYTES) {
                    folder.Rename(FILE_NAME, OLD_FILE_NAME);
                } else if (!written->empty() && written->back() != '\n') {
                    // A process that was killed in the middle of a write leaves such a file.
                    lead = "\n";
                }
            }
        } catch (const Files::UnusableFileException&) {
            // Too large, which makes it the old file; anything but a file is set aside by the write.
            if (folder.KindOf(FILE_NAME) == Files::EntryKind::RegularFile) {
                folder.Rename(FILE_NAME, OLD_FILE_NAME);
            }
        }
        folder.Append(FILE_NAME, lead + lines);
    } catch (const IOException& failure) {
        Log::Warning("Some analytics events are lost: {}", failure.what());
    }
}

} // namespace Sdk
