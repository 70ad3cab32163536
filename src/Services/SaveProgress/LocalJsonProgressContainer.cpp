#include "Services/SaveProgress/LocalJsonProgressContainer.h"

#include "Engine/Application.h"
#include "Engine/Core/Build.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Files.h"
#include "Services/Configs/ConfigJsonConverter.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace Trelvik::SaveProgress {

using namespace Engine;
namespace fs = std::filesystem;

namespace {

void ReportDamage(const std::string& path, const std::string& problem, const fs::path& copy, std::error_code error) {
    Log::Error("The save file {} is damaged: {}. {}", path, problem,
               error ? "No copy could be kept: " + error.message() : "It is kept as " + copy.filename().string());
}

/// A key from the journal names a file inside the save folder, never one outside it.
bool IsKeyInsideTheFolder(const std::string& key) {
    const fs::path path(key);
    return !key.empty() && key.find('\0') == std::string::npos && path.is_relative() &&
           std::ranges::none_of(path, [](const fs::path& part) { return part == ".."; });
}

void RemoveQuietly(ISaveFiles& disk, const fs::path& file) {
    try {
        disk.Remove(file);
    } catch (const IOException&) {
        // It is only what a failed write left beside a file; the next write of that file replaces it.
    }
}

} // namespace

REGISTER_TYPE(LocalJsonProgressContainer, IProgressContainer, Initilization::IInitializableSync);

void LocalJsonProgressContainer::Describe(Fields<LocalJsonProgressContainer>& fields) {
    fields.Inject(&LocalJsonProgressContainer::_configProvider);
}

std::string LocalJsonProgressContainer::SaveFolder() {
    return (Application::Current().Settings().dataFolder / SAVE_FOLDER_NAME).generic_string() + "/";
}

std::string LocalJsonProgressContainer::PathOf(const std::string& key) {
    return SaveFolder() + key + ".json";
}

fs::path LocalJsonProgressContainer::TemporaryOf(const fs::path& file) {
    return file.string().append(Files::TEMPORARY_SUFFIX);
}

fs::path LocalJsonProgressContainer::JournalPath() {
    return SaveFolder() + JOURNAL_NAME;
}

void LocalJsonProgressContainer::Initialize() {
    try {
        OpenSaveFolder();
    } catch (const IOException& failure) {
        // The game plays on without it, from memory.
        Log::Error("The save folder {} cannot be used, so this run's progress is not kept: {}", SaveFolder(),
                   failure.what());
    } catch (const fs::filesystem_error& failure) {
        Log::Error("The save folder {} cannot be read, so this run's progress is not kept: {}", SaveFolder(),
                   failure.code().message());
    }
    _settings = JsonSerializer(IS_DEBUG_BUILD ? Json::Layout::Indented : Json::Layout::Compact,
                               std::make_unique<Configs::ConfigJsonConverter>(*_configProvider));
}

void LocalJsonProgressContainer::OpenSaveFolder() {
    _disk->CreateFolders(SaveFolder());
    try {
        FinishCommit();
    } catch (const IOException& failure) {
        // What it wrote beside the files is the newer progress, so it stays for a start that can finish it.
        _journalMayBeLeft = true;
        Log::Error("The last save in {} cannot be finished: {}", SaveFolder(), failure.what());
    }
    IndexSaveFolder();
}

void LocalJsonProgressContainer::IndexSaveFolder() {
    for (const auto& entry :
         fs::recursive_directory_iterator(SaveFolder(), fs::directory_options::skip_permission_denied)) {
        std::error_code ignored;
        if (entry.is_directory(ignored)) {
            continue;
        }
        const std::string path = entry.path().generic_string();
        if (!_journalMayBeLeft && path.ends_with(Files::TEMPORARY_SUFFIX) && entry.is_regular_file(ignored)) {
            // Written for a save that a kill stopped before it took effect.
            RemoveQuietly(*_disk, path);
            continue;
        }
        _files.insert(path);
    }
}

void LocalJsonProgressContainer::Save(const std::string& key, const AnyObject& data) {
    WriteOne({key, PathOf(key), _settings.Serialize(data)});
}

void LocalJsonProgressContainer::Commit(std::span<const Record> records) {
    std::vector<Write> writes;
    for (const Record& record : records) {
        Log::Guarded([&] {
            writes.push_back({record.first, PathOf(record.first), _settings.Serialize(record.second)});
        });
    }
    if (writes.size() == 1) {
        WriteOne(writes.front());
    } else if (!writes.empty()) {
        WriteTogether(writes);
    }
}

void LocalJsonProgressContainer::WriteOne(const Write& write) {
    if (_journalMayBeLeft) {
        FinishCommit();
    }
    _disk->CreateFolders(fs::path(write.file).parent_path());
    const fs::path temporary = TemporaryOf(write.file);
    try {
        _disk->WriteAndFlush(temporary, write.text);
        _disk->Rename(temporary, write.file);
    } catch (...) {
        RemoveQuietly(*_disk, temporary);
        throw;
    }
    _files.insert(write.file);
    _disk->FlushFolder(fs::path(write.file).parent_path());
}

void LocalJsonProgressContainer::WriteTogether(const std::vector<Write>& writes) {
    if (_journalMayBeLeft) {
        FinishCommit();
    }
    Json keys = Json::Array();
    std::set<fs::path> folders;
    for (const Write& write : writes) {
        const fs::path folder = fs::path(write.file).parent_path();
        _disk->CreateFolders(folder);
        folders.insert(folder);
        keys.Append(write.key);
    }
    try {
        for (const Write& write : writes) {
            _disk->WriteAndFlush(TemporaryOf(write.file), write.text);
        }
        // What the journal names must be on the disk before it is.
        for (const fs::path& folder : folders) {
            _disk->FlushFolder(folder);
        }
        _disk->WriteAndFlush(TemporaryOf(JournalPath()), keys.ToString());
        _journalMayBeLeft = true;
        _disk->Rename(TemporaryOf(JournalPath()), JournalPath());
    } catch (...) {
        for (const Write& write : writes) {
            RemoveQuietly(*_disk, TemporaryOf(write.file));
        }
        RemoveQuietly(*_disk, TemporaryOf(JournalPath()));
        throw;
    }
    // The journal must be on the disk before any record is renamed, or a kill could leave some renamed without it.
    _disk->FlushFolder(SaveFolder());
    FinishCommit();
}

void LocalJsonProgressContainer::FinishCommit() {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(JournalPath(), error))) {
        _journalMayBeLeft = false;
        return;
    }
    std::set<fs::path> folders;
    for (const std::string& key : JournalKeys()) {
        const std::string file = PathOf(key);
        if (fs::exists(fs::symlink_status(TemporaryOf(file), error))) {
            _disk->Rename(TemporaryOf(file), file);
            _files.insert(file);
            folders.insert(fs::path(file).parent_path());
        }
    }
    for (const fs::path& folder : folders) {
        _disk->FlushFolder(folder);
    }
    // The renames must be on the disk before the journal goes, or a kill could undo some of them without it.
    _disk->Remove(JournalPath());
    _disk->FlushFolder(SaveFolder());
    _journalMayBeLeft = false;
}

std::vector<std::string> LocalJsonProgressContainer::JournalKeys() {
    const std::string path = JournalPath().generic_string();
    try {
        const Json keys = Json::Parse(Files::ReadRegular(path, MAX_RECORD_SIZE));
        std::vector<std::string> found;
        for (const Json& key : keys.Items()) {
            if (!key.IsText() || !IsKeyInsideTheFolder(key.Text())) {
                break;
            }
            found.push_back(key.Text());
        }
        if (!keys.IsArray() || found.size() != keys.Items().size()) {
            throw DataException("it is no list of the keys of the save folder");
        }
        return found;
    } catch (const Exception& damage) {
        // Not what a commit writes, so nothing of it is put in place.
        SetAside(path, damage.what());
        return {};
    }
}

AnyObject LocalJsonProgressContainer::TryLoad(const std::string& key, const Type& type) {
    const std::string path = PathOf(key);
    if (!_files.contains(path)) {
        return {};
    }
    try {
        const std::string text = Files::ReadRegular(path, MAX_RECORD_SIZE);
        if (text.empty()) {
            return {};
        }
        std::vector<std::string> unknownNames;
        AnyObject record = _settings.Deserialize(text, type, unknownNames);
        if (!unknownNames.empty()) {
            KeepAsFound(path, unknownNames);
        }
        return record;
    } catch (const std::exception& damage) {
        // Whatever reading it runs into, memory included, is this record's damage and stops nothing else.
        SetAside(path, damage.what());
    }
    return {};
}

void LocalJsonProgressContainer::KeepAsFound(const std::string& path, const std::vector<std::string>& unknownNames) {
    // What this version does not know is lost when the record is next written, so the file is kept as it came.
    const fs::path copy = Files::NameForDamaged(path);
    std::error_code error;
    fs::copy_file(path, copy, error);
    // A record that another program filled with names is named by a few of them, so that the warning stays a line.
    constexpr std::size_t NAMED = 5;
    const std::string names = unknownNames.size() <= NAMED
                                  ? fmt::format("{}", fmt::join(unknownNames, ", "))
                                  : fmt::format("{}, and {} more, {} in all",
                                                fmt::join(unknownNames.begin(), unknownNames.begin() + NAMED, ", "),
                                                unknownNames.size() - NAMED, unknownNames.size());
    Log::Warning("The save file {} has fields that this version of the game does not know: {}. {}", path, names,
                 error ? "No copy could be kept: " + error.message()
                       : "It is kept as " + copy.filename().string() + " before it is written over");
}

void LocalJsonProgressContainer::SetAside(const std::string& path, const std::string& problem) {
    const fs::path copy = Files::NameForDamaged(path);
    std::error_code error;
    fs::rename(path, copy, error);
    _files.erase(path);
    ReportDamage(path, problem, copy, error);
}

void LocalJsonProgressContainer::KeepDamagedCopy(const std::string& key, const std::string& problem) {
    // Copied, not moved: until the mended record is written, the file is all there is of the rest of it.
    const std::string path = PathOf(key);
    const fs::path copy = Files::NameForDamaged(path);
    std::error_code error;
    fs::copy_file(path, copy, error);
    ReportDamage(path, problem, copy, error);
}

void LocalJsonProgressContainer::ClearFile(const std::string& key) {
    fs::remove(PathOf(key));
    _files.erase(PathOf(key));
}

void LocalJsonProgressContainer::ClearCategory(const std::string& key) {
    const std::string folder = SaveFolder() + key + "/";
    if (fs::is_directory(folder)) {
        fs::remove_all(folder);
        std::erase_if(_files, [&](const std::string& path) { return path.starts_with(folder); });
    }
}

void LocalJsonProgressContainer::ClearAll() {
    if (!fs::is_directory(SaveFolder())) {
        Log::Error("Save folder does not exists");
        return;
    }
    fs::remove_all(SaveFolder());
    _files.clear();
}

} // namespace Trelvik::SaveProgress
