#pragma once

#include "Services/Configs/IConfigProvider.h"
#include "Services/Initilization/IInitializable.h"
#include "Services/SaveProgress/IProgressContainer.h"
#include "Services/SaveProgress/JsonSerializer.h"
#include "Services/SaveProgress/SaveFiles.h"

#include <set>

namespace Trelvik::SaveProgress {

/// Keeps each record in the file "Saves/<key>.json" of the data folder. A file is replaced as a whole or not at all,
/// and one whose content cannot be used, that is no regular file or that can never be opened, is set aside as
/// "<key>.json.damaged" instead of being overwritten. One that the disk fails to give for now is neither: the run then
/// writes no record at all, and the next start reads it again.
///
/// Records that are committed together are each written beside their file first. Then the journal, which names
/// them, is put in place: from that instant the commit has happened, and the renames that follow are finished at the
/// next start if a kill stops them. Without the journal, what was written beside the files is thrown away. A commit
/// is done only once every call of it has worked; one that fails goes whole into the next.
class LocalJsonProgressContainer final : public IProgressContainer, public Initilization::IInitializableSync {
public:
    static constexpr const char* SAVE_FOLDER_NAME = SaveFiles::SAVE_FOLDER_NAME;
    static constexpr const char* JOURNAL_NAME = "Commit.journal";
    /// Far above any real record. A larger file, like one that is no regular file, is set aside unread.
    static constexpr std::size_t MAX_RECORD_SIZE = 1 << 20;

    static void Describe(Engine::Fields<LocalJsonProgressContainer>& fields);

    void Initialize() override;

    using IProgressContainer::TryLoad;
    void Save(const std::string& key, const Engine::AnyObject& data) override;
    void Commit(std::span<const Record> records) override;
    Engine::AnyObject TryLoad(const std::string& key, const Engine::Type& type) override;
    void KeepDamagedCopy(const std::string& key, const std::string& problem) override;
    void ClearFile(const std::string& key) override;
    void ClearCategory(const std::string& key) override;
    void ClearAll() override;

private:
    struct Write {
        std::string key;
        std::filesystem::path file;
        std::string text;
    };

    static std::string SaveFolder();
    static std::filesystem::path FileOf(const std::string& key);
    static std::filesystem::path TemporaryOf(const std::filesystem::path& file);
    static std::string FullPath(const std::filesystem::path& file) { return SaveFolder() + file.generic_string(); }

    /// Creates the save folder if it is missing, finishes or undoes what a commit left, and notes the files in it.
    void OpenSaveFolder();
    void FinishLeftCommit();
    void IndexSaveFolder(const Engine::Files::Folder& folder, const std::filesystem::path& relative);
    /// From now on this run writes nothing, since what it read may not be all there is; says why, once.
    void StopSaving(const std::string& problem);
    void RequireSaving() const;
    void WriteOne(const Write& write);
    void WriteTogether(const std::vector<Write>& writes);
    /// Puts in place what the journal names, then removes it. Unless the commit has just written every new copy, it
    /// looks for each first, since some may have been put in place before a kill or a failure.
    void FinishCommit(const std::vector<std::string>& keys, bool justWritten = false);
    /// The keys that the journal names, or nothing if there is none or it is damaged: one that can never name a record
    /// damages it.
    std::optional<std::vector<std::string>> JournalKeys();
    /// Of the journal's new copy of a record where a start could not put it in place, else of the record.
    std::filesystem::path FileToRead(const std::string& key) const;
    /// Throws `IOException` only for a failure of the disk.
    Engine::AnyObject ReadRecord(const std::filesystem::path& file, const Engine::Type& type);
    /// Writes the text as a free "<file>.damaged" name, and gives that name.
    std::string KeepCopy(const std::filesystem::path& file, const std::string& text);
    void KeepAsFound(const std::filesystem::path& file, const std::string& text,
                     const std::vector<std::string>& unknownNames);
    void SetAside(const std::filesystem::path& file, const std::string& problem);

    /// The paths in the save folder of the files that exist, so that asking for an absent key touches no disk.
    std::set<std::string> _files;
    JsonSerializer _settings;
    SaveFiles _disk;
    /// The keys of a journal of this run that is or may be in place and not yet finished.
    std::optional<std::vector<std::string>> _unfinished;
    /// The keys of a journal that this run's start could not finish. It plays on from their new copies, as the next
    /// start that can finish it will.
    std::set<std::string> _unfinishedAtStart;
    /// Why this run writes nothing, if it does not.
    std::string _notSaving;
    Configs::IConfigProvider* _configProvider = nullptr;
};

} // namespace Trelvik::SaveProgress
