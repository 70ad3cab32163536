#pragma once

#include "Engine/Assets/Json.h"
#include "Engine/Core/DataFolder.h"
#include "Engine/Core/Delegate.h"

#include <filesystem>

namespace Engine {

/// A small store of numbers and texts by key that lasts between runs. Changes reach the disk at `Save`, and when the
/// application pauses or quits.
class Preferences {
public:
    /// The running application's.
    static Preferences& Current();

    /// Raised after each write that fails. The values are still in memory.
    Signal<> SaveFailed;
    /// Raised after each write that works: the file then holds every value.
    Signal<> Saved;

    /// Far above what the answers and the id take. A larger file, like one that is no regular file, is set aside
    /// unread.
    static constexpr std::size_t MAX_SIZE = 1 << 20;

    static constexpr const char* FILE_NAME = "Preferences.json";

    /// Reads the file in the data folder. A damaged one is set aside with an error in the log, and the store starts
    /// empty. One that the disk fails to give is left as it is, and this run writes nothing over it.
    void Open(DataFolder folder);
    /// A disk that cannot be written must not stop the game: a failure is one error in the log, which names the keys
    /// whose change is lost, each once, and the store goes on from memory. A later save tries again. A run that may
    /// not write the file at all goes on from memory without a word beyond the one it said at the start.
    void Save();
    /// Saves if the last write failed, for a caller that has just seen the disk take a write: the values then need
    /// not wait for a pause, which a kill may never bring.
    void RetryFailedSave();

    bool HasKey(std::string_view key) const { return _values.Find(key) != nullptr; }
    void DeleteKey(std::string_view key);

    /// The fallback also stands in for a value of the other kind.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = "") const;
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

private:
    void Set(std::string_view key, Json value);

    void MarkChanged(std::string_view key);
    void SetAside(const std::string& problem);

    DataFolder _folder;
    /// Why nothing is written in this run, if nothing is.
    std::string _refusal;
    Json _values = Json::Object();
    bool _changed = false;
    bool _hasFailed = false;
    /// Changed since the last write was tried, in the order of their first change.
    std::vector<std::string> _untold;
};

} // namespace Engine
