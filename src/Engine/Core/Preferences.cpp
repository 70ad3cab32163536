/*
 * Keeps settings as one JSON object in memory, read by Open and written back whole by Save. Set
 * and DeleteKey touch memory only and mark the change, which reaches the disk at the next
 * successful Save. A non-empty _refusal stops saves from writing, so a file that could not be read
 * or moved aside is not overwritten, while a failed write can be tried again.
 */
#include "Engine/Core/Preferences.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RunState.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace Engine {

Preferences& Preferences::Current() {
    return RunState<Preferences>();
}

void Preferences::Open(DataFolder folder) {
    _folder = std::move(folder);
    _refusal = _folder.Refusal();
    if (!_folder.IsHeld()) {
        return;
    }
    const std::string path = (_folder.Path() / FILE_NAME).string();
    try {
        // A missing file is no failure: the values stay as they are and later saves are still
        // allowed.
        const std::optional<std::string> text = _folder.Open().Read(FILE_NAME, MAX_SIZE);
        if (!text) {
            return;
        }
        try {
            Json values = Json::Parse(*text);
            if (!values.IsObject()) {
                throw DataException("not a JSON object");
            }
            // Assigned only once parsing and the object check have passed, so damaged text leaves
            // the current values untouched.
            _values = std::move(values);
        } catch (const std::exception& damage) {
            // Whatever reading it runs into, memory included, is the file's damage: the game starts without it.
            SetAside(damage.what());
        }
    } catch (const Files::UnusableFileException& damage) {
        SetAside(damage.what());
    } catch (const IOException& failure) {
        // The file may be whole: only the disk failed to give it, and the next start reads it again.
        _refusal = failure.what();
        Log::Error("{} cannot be read, so this run keeps no change to it: {}", path, _refusal);
    }
}

void Preferences::SetAside(const std::string& problem) {
    const std::string path = (_folder.Path() / FILE_NAME).string();
    try {
        const std::string copy = _folder.Open().SetAside(FILE_NAME);
        Log::Error("{} is damaged ({}) and was set aside as {}", path, problem, copy);
    } catch (const IOException& failure) {
        _refusal = failure.what();
        Log::Error("{} is damaged ({}) and could not be set aside, so this run keeps no change to it: {}", path,
                   problem, _refusal);
    }
}

void Preferences::Save() {
    if (!_changed) {
        return;
    }
    // A refused save leaves _changed set but does not set _hasFailed, so it gives RetryFailedSave
    // nothing to repeat.
    if (!_refusal.empty()) {
        SaveFailed.Invoke();
        return;
    }
    try {
        _folder.Open().Replace(FILE_NAME, _values.ToString(Json::Layout::Indented));
        _changed = false;
        _hasFailed = false;
        _untold.clear();
    } catch (const IOException& failure) {
        _hasFailed = true;
        // A changed key is reported once: a retry that fails again with no new change logs
        // nothing, but still raises SaveFailed.
        if (!_untold.empty()) {
            Log::Error("{} is not saved, so {} {} kept for this run only: {}", (_folder.Path() / FILE_NAME).string(),
                       fmt::join(_untold, ", "), _untold.size() == 1 ? "is" : "are", failure.what());
            _untold.clear();
        }
        SaveFailed.Invoke();
        return;
    }
    Saved.Invoke();
}

void Preferences::RetryFailedSave() {
    if (_hasFailed) {
        Save();
    }
}

void Preferences::DeleteKey(std::string_view key) {
    if (_values.Remove(key)) {
        MarkChanged(key);
    }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const Json* value = _values.Find(key);
    // A stored 3000000000 is an integer but does not fit a 32-bit int, so the caller gets the
    // fallback instead of a truncated number.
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
    // Setting an equal value marks nothing, so it gives the next Save no reason to write.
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
