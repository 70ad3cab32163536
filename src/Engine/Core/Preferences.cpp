#include "Engine/Core/Preferences.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RunState.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace Engine {

Preferences& Preferences::Current() {
    return RunState<Preferences>();
}

void Preferences::Open(std::filesystem::path file) {
    _file = std::move(file);
    std::error_code error;
    if (!std::filesystem::exists(_file, error)) {
        return;
    }
    try {
        Json values = Json::Parse(Files::ReadRegular(_file, MAX_SIZE));
        if (!values.IsObject()) {
            throw DataException("not a JSON object");
        }
        _values = std::move(values);
    } catch (const std::exception& damage) {
        // Whatever reading it runs into, memory included, is the file's damage: the game starts without it.
        const std::filesystem::path copy = Files::NameForDamaged(_file);
        std::filesystem::rename(_file, copy, error);
        Log::Error("{} is damaged ({}) and {}", _file.string(), damage.what(),
                   error ? "could not be set aside" : "was set aside as " + copy.filename().string());
    }
}

void Preferences::Save() {
    if (!_changed) {
        return;
    }
    try {
        Files::Replace(_file, _values.ToString(Json::Layout::Indented));
        _changed = false;
        _untold.clear();
    } catch (const IOException& failure) {
        if (!_untold.empty()) {
            Log::Error("{} is not saved, so {} {} kept for this run only: {}", _file.string(), fmt::join(_untold, ", "),
                       _untold.size() == 1 ? "is" : "are", failure.what());
            _untold.clear();
        }
        SaveFailed.Invoke();
    }
}

void Preferences::DeleteKey(std::string_view key) {
    if (_values.Remove(key)) {
        MarkChanged(key);
    }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const Json* value = _values.Find(key);
    return value && value->IsInteger() && std::in_range<int>(value->Integer()) ? static_cast<int>(value->Integer())
                                                                               : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
    const Json* value = _values.Find(key);
    if (value && value->IsText()) {
        return value->Text();
    }
    return fallback;
}

void Preferences::Set(std::string_view key, Json value) {
    if (const Json* old = _values.Find(key); !old || *old != value) {
        _values.Set(key, std::move(value));
        MarkChanged(key);
    }
}

void Preferences::MarkChanged(std::string_view key) {
    _changed = true;
    if (std::ranges::find(_untold, key) == _untold.end()) {
        _untold.emplace_back(key);
    }
}

} // namespace Engine
