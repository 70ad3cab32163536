#include "Services/SaveProgress/LocalJsonProgressContainer.h"

#include "Engine/Application.h"
#include "Engine/Core/Build.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Files.h"
#include "Services/Configs/ConfigJsonConverter.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <climits>

namespace Trelvik::SaveProgress {

using namespace Engine;
namespace fs = std::filesystem;

namespace {

/// The longest name that a folder can hold, less the longest ending that a record's file is given.
constexpr std::size_t MAX_KEY_PART = NAME_MAX - std::string_view(".json.tmp").size();

/// A key from the journal names a file inside the save folder, never one outside it, and one that can be there.
bool IsKeyOfARecord(const std::string& key) {
    const fs::path path(key);
    return !key.empty() && key.find('\0') == std::string::npos && path.is_relative() &&
           std::ranges::none_of(path, [](const fs::path& part) {
               return part == ".." || part == "." || part.empty() || part.string().size() > MAX_KEY_PART;
           });
}

void RemoveQuietly(const SaveFiles& disk, const fs::path& file) {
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
    return (Application::Current().GetDataFolder().Path() / SAVE_FOLDER_NAME).generic_string() + "/";
}

fs::path LocalJsonProgressContainer::FileOf(const std::string& key) {
    return key + ".json";
}

fs::path LocalJsonProgressContainer::TemporaryOf(const fs::path& file) {
    return file.string().append(Files::TEMPORARY_SUFFIX);
}

void LocalJsonProgressContainer::Initialize() {
    _settings = JsonSerializer(IS_DEBUG_BUILD ? Json::Layout::Indented : Json::Layout::Compact,
                               std::make_unique<Configs::ConfigJsonConverter>(*_configProvider));
    const DataFolder& data = Application::Current().GetDataFolder();
    if (!data.IsHeld()) {
        // The application has said why; nothing here is this run's to read or write.
        _notSaving = data.Refusal();
        return;
    }
    try {
        OpenSaveFolder();
    } catch (const Exception& failure) {
        // A folder that is there may hold records that this run could not read.
        Files::EntryKind kind = Files::EntryKind::Other;
        Log::Guarded([&] { kind = data.Open().KindOf(SAVE_FOLDER_NAME); });
        if (kind == Files::EntryKind::Missing) {
            // With no folder there is nothing to write over, so each commit tries again.
            Log::Error("The save folder {} cannot be used, so this run's progress is not kept: {}", SaveFolder(),
                       failure.what());
        } else {
            StopSaving(fmt::format("the save folder {} cannot be read: {}", SaveFolder(), failure.what()));
        }
    }
}

void LocalJsonProgressContainer::OpenSaveFolder() {
    const Files::Folder saves = _disk.Folder({}, true);
    FinishLeftCommit();
    IndexSaveFolder(saves, {});
}

void LocalJsonProgressContainer::FinishLeftCommit() {
    std::optional<std::vector<std::string>> keys;
    try {
        keys = JournalKeys();
        if (keys) {
            FinishCommit(*keys);
        }
    } catch (const IOException& failure) {
        // What it wrote beside the files is the newer progress, so it stays for a start that can finish it, and this
        // run, which plays on from it, must not write the older records beside it.
        _unfinished.emplace();
        if (keys) {
            _unfinishedAtStart.insert(keys->begin(), keys->end());
        }
        StopSaving(fmt::format("the last save cannot be finished: {}", failure.what()));
    }
}

void LocalJsonProgressContainer::IndexSaveFolder(const Files::Folder& folder, const fs::path& relative) {
    for (const std::string& name : folder.Names()) {
        const fs::path path = relative / name;
        const Files::EntryKind kind = folder.KindOf(name);
        if (kind == Files::EntryKind::Folder) {
            try {
                IndexSaveFolder(folder.Below(name), path);
            } catch (const Files::UnusableFileException&) {
                // It is no folder any more, or one that cannot be opened: no record is in it.
            }
            continue;
        }
        if (!_unfinished && name.ends_with(Files::TEMPORARY_SUFFIX) && kind == Files::EntryKind::RegularFile) {
            // Written for a save that a kill stopped before it took effect.
            RemoveQuietly(_disk, path);
            continue;
        }
        _files.insert(path.generic_string());
    }
}

void LocalJsonProgressContainer::StopSaving(const std::string& problem) {
    if (_notSaving.empty()) {
        _notSaving = problem;
        Log::Error("Nothing is saved in this run, so that nothing is written over what the next start can read: {}",
                   problem);
    }
}

void LocalJsonProgressContainer::RequireSaving() const {
    if (!_notSaving.empty()) {
        throw SavingStoppedException("Nothing is saved in this run: {}", _notSaving);
    }
}

void LocalJsonProgressContainer::Save(const std::string& key, const AnyObject& data) {
    RequireSaving();
    WriteOne({key, FileOf(key), _settings.Serialize(data)});
}

void LocalJsonProgressContainer::Commit(std::span<const Record> records) {
    RequireSaving();
    std::vector<Write> writes;
    for (const Record& record : records) {
        Log::Guarded([&] {
            writes.push_back({record.first, FileOf(record.first), _settings.Serialize(record.second)});
        });
    }
    if (writes.size() == 1) {
        WriteOne(writes.front());
    } else if (!writes.empty()) {
        WriteTogether(writes);
    }
}

void LocalJsonProgressContainer::WriteOne(const Write& write) {
    if (_unfinished) {
        FinishCommit(*_unfinished);
    }
    _disk.CreateFolders(write.file.parent_path());
    const fs::path temporary = TemporaryOf(write.file);
    try {
        _disk.WriteNew(temporary, write.text);
        _disk.Rename(temporary, write.file);
    } catch (...) {
        RemoveQuietly(_disk, temporary);
        throw;
    }
    _files.insert(write.file.generic_string());
    _disk.FlushFolder(write.file.parent_path());
}

void LocalJsonProgressContainer::WriteTogether(const std::vector<Write>& writes) {
    if (_unfinished) {
        FinishCommit(*_unfinished);
    }
    Json journal = Json::Array();
    std::vector<std::string> keys;
    std::set<fs::path> folders;
    for (const Write& write : writes) {
        _disk.CreateFolders(write.file.parent_path());
        folders.insert(write.file.parent_path());
        journal.Append(write.key);
        keys.push_back(write.key);
    }
    const fs::path journalTemporary = TemporaryOf(JOURNAL_NAME);
    try {
        for (const Write& write : writes) {
            _disk.WriteNew(TemporaryOf(write.file), write.text);
        }
        // What the journal names must be on the disk before it is.
        for (const fs::path& folder : folders) {
            _disk.FlushFolder(folder);
        }
        _disk.WriteNew(journalTemporary, journal.ToString());
        // A rename that reports a failure may still have happened.
        _unfinished = keys;
        _disk.Rename(journalTemporary, JOURNAL_NAME);
    } catch (...) {
        // Once the journal may be in place, its new copies are the commit, which the next one finishes first.
        if (!_unfinished) {
            for (const Write& write : writes) {
                RemoveQuietly(_disk, TemporaryOf(write.file));
            }
        }
        RemoveQuietly(_disk, journalTemporary);
        throw;
    }
    // The journal must be on the disk before any record is renamed, or a kill could leave some renamed without it.
    _disk.FlushFolder({});
    FinishCommit(keys, true);
}

void LocalJsonProgressContainer::FinishCommit(const std::vector<std::string>& keys, bool justWritten) {
    // A journal whose rename failed before it took effect leaves new copies that no start would put in place.
    const bool journalled = justWritten || _disk.KindOf(JOURNAL_NAME) == Files::EntryKind::RegularFile;
    std::set<fs::path> folders;
    for (const std::string& key : keys) {
        const fs::path file = FileOf(key);
        // Where there is none, the rename happened before a kill or a failure.
        if (justWritten || _disk.KindOf(TemporaryOf(file)) == Files::EntryKind::RegularFile) {
            if (!journalled) {
                _disk.Remove(TemporaryOf(file));
                continue;
            }
            _disk.Rename(TemporaryOf(file), file);
            _files.insert(file.generic_string());
            folders.insert(file.parent_path());
        }
    }
    for (const fs::path& folder : folders) {
        _disk.FlushFolder(folder);
    }
    // The renames must be on the disk before the journal goes, or a kill could undo some of them without it.
    _disk.Remove(JOURNAL_NAME);
    _disk.FlushFolder({});
    _unfinished.reset();
}

std::optional<std::vector<std::string>> LocalJsonProgressContainer::JournalKeys() {
    try {
        const std::optional<std::string> text = _disk.Read(JOURNAL_NAME, MAX_RECORD_SIZE);
        if (!text) {
            return std::nullopt;
        }
        const Json keys = Json::Parse(*text);
        std::vector<std::string> found;
        for (const Json& key : keys.Items()) {
            if (!key.IsText() || !IsKeyOfARecord(key.Text())) {
                break;
            }
            found.push_back(key.Text());
        }
        if (!keys.IsArray() || found.size() != keys.Items().size()) {
            throw DataException("it is no list of the keys of the save folder");
        }
        // A key below a file or a link, or too long for the disk, is met at its copy before anything is renamed.
        for (const std::string& key : found) {
            _disk.KindOf(TemporaryOf(FileOf(key)));
        }
        return found;
    } catch (const DataException& damage) {
        // Not what a commit writes, so nothing of it is put in place.
        SetAside(JOURNAL_NAME, damage.what());
        return std::nullopt;
    }
}

fs::path LocalJsonProgressContainer::FileToRead(const std::string& key) const {
    const fs::path file = FileOf(key);
    if (const fs::path copy = TemporaryOf(file);
        _unfinishedAtStart.contains(key) && _files.contains(copy.generic_string())) {
        return copy;
    }
    return file;
}

AnyObject LocalJsonProgressContainer::TryLoad(const std::string& key, const Type& type) {
    const fs::path file = FileToRead(key);
    if (!_files.contains(file.generic_string())) {
        return {};
    }
    try {
        return ReadRecord(file, type);
    } catch (const IOException& failure) {
        // The file may be whole: the disk failed to give it, and the defaults must not take its place.
        StopSaving(failure.what());
        return {};
    }
}

AnyObject LocalJsonProgressContainer::ReadRecord(const fs::path& file, const Type& type) {
    std::optional<std::string> text;
    try {
        text = _disk.Read(file, MAX_RECORD_SIZE);
    } catch (const Files::UnusableFileException& damage) {
        SetAside(file, damage.what());
        return {};
    }
    if (!text || text->empty()) {
        return {};
    }
    std::vector<std::string> unknownNames;
    AnyObject record;
    try {
        record = _settings.Deserialize(*text, type, unknownNames);
    } catch (const std::exception& damage) {
        // Whatever reading it runs into, memory included, is this record's damage and stops nothing else.
        SetAside(file, damage.what());
        return {};
    }
    if (!unknownNames.empty()) {
        KeepAsFound(file, *text, unknownNames);
    }
    return record;
}

std::string LocalJsonProgressContainer::KeepCopy(const fs::path& file, const std::string& text) {
    const std::string name = file.filename().string();
    std::string copy = name + ".damaged";
    for (int number = 2; _disk.KindOf(file.parent_path() / copy) != Files::EntryKind::Missing; ++number) {
        copy = fmt::format("{}.damaged{}", name, number);
    }
    _disk.WriteNew(file.parent_path() / copy, text);
    return copy;
}

void LocalJsonProgressContainer::KeepAsFound(const fs::path& file, const std::string& text,
                                             const std::vector<std::string>& unknownNames) {
    // A record that another program filled with names is named by a few of them, so that the warning stays a line.
    constexpr std::size_t NAMED = 5;
    const std::string names = unknownNames.size() <= NAMED
                                  ? fmt::format("{}", fmt::join(unknownNames, ", "))
                                  : fmt::format("{}, and {} more, {} in all",
                                                fmt::join(unknownNames.begin(), unknownNames.begin() + NAMED, ", "),
                                                unknownNames.size() - NAMED, unknownNames.size());
    // What this version does not know is lost when the record is next written, so the file is kept as it came.
    try {
        const std::string copy = KeepCopy(file, text);
        Log::Warning("The save file {} has fields that this version of the game does not know: {}. It is kept as {} "
                     "before it is written over",
                     FullPath(file), names, copy);
    } catch (const IOException& failure) {
        StopSaving(fmt::format("{} has fields that this version of the game does not know, and no copy of it can be "
                               "kept: {}",
                               FullPath(file), failure.what()));
    }
}

void LocalJsonProgressContainer::SetAside(const fs::path& file, const std::string& problem) {
    const std::string copy = _disk.SetAside(file);
    _files.erase(file.generic_string());
    Log::Error("The save file {} is damaged: {}. It is kept as {}", FullPath(file), problem, copy);
}

void LocalJsonProgressContainer::KeepDamagedCopy(const std::string& key, const std::string& problem) {
    // Copied, not moved: until the mended record is written, the file is all there is of the rest of it.
    const fs::path file = FileOf(key);
    try {
        RequireSaving();
        const std::string copy = KeepCopy(file, _disk.Read(file, MAX_RECORD_SIZE).value_or(""));
        Log::Error("The save file {} is damaged: {}. It is kept as {}", FullPath(file), problem, copy);
    } catch (const SavingStoppedException&) {
        // Nothing is written over it in this run.
    } catch (const Exception& failure) {
        StopSaving(fmt::format("{} is damaged ({}) and no copy of it can be kept: {}", FullPath(file), problem,
                               failure.what()));
    }
}

void LocalJsonProgressContainer::ClearFile(const std::string& key) {
    RequireSaving();
    _disk.Remove(FileOf(key));
    _files.erase(FileOf(key).generic_string());
}

void LocalJsonProgressContainer::ClearCategory(const std::string& key) {
    RequireSaving();
    if (_disk.KindOf(key) == Files::EntryKind::Folder) {
        _disk.RemoveAll(key);
        std::erase_if(_files, [&](const std::string& path) { return path.starts_with(key + "/"); });
    }
}

void LocalJsonProgressContainer::ClearAll() {
    RequireSaving();
    const Files::Folder data = Application::Current().GetDataFolder().Open();
    const Files::EntryKind kind = data.KindOf(SAVE_FOLDER_NAME);
    if (kind == Files::EntryKind::Missing) {
        Log::Error("Save folder does not exists");
        return;
    }
    if (kind == Files::EntryKind::Folder) {
        data.RemoveAll(SAVE_FOLDER_NAME);
    } else {
        // A link that the player made to keep the saves elsewhere stays, and what it leads to is emptied.
        _disk.Folder({}).Empty();
    }
    _files.clear();
}

} // namespace Trelvik::SaveProgress
