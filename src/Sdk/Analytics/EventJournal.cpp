#include "Sdk/Analytics/EventJournal.h"

#include "Engine/Application.h"
#include "Engine/Core/Fields.h"

#include <fstream>

namespace Sdk {

using namespace Engine;
namespace fs = std::filesystem;

namespace {

/// A process that was killed in the middle of a write leaves such a file.
bool EndsInTheMiddleOfALine(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return stream.seekg(-1, std::ios::end) && stream.get() != '\n';
}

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
    const fs::path folder = Application::Current().Settings().dataFolder / "Analytics";
    const fs::path file = folder / "events.jsonl";
    std::error_code error;
    fs::create_directories(folder, error);
    if (const std::uintmax_t size = fs::file_size(file, error); !error && size + lines.size() > MAX_FILE_BYTES) {
        fs::rename(file, folder / "events.old.jsonl", error);
    }
    const char* lead = EndsInTheMiddleOfALine(file) ? "\n" : "";
    if (!(std::ofstream(file, std::ios::binary | std::ios::app) << lead << lines << std::flush)) {
        Log::Warning("Cannot write to {}; some analytics events are lost", file.string());
    }
}

} // namespace Sdk
