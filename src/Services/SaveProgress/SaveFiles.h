#pragma once

#include "Engine/Application.h"
#include "Engine/Core/Files.h"

namespace Trelvik::SaveProgress {

/// The save folder of the data folder, opened anew for each operation, so that one that the player removes while the
/// game runs is made again by the next write instead of being written into while it is gone. Paths are relative to
/// it and reach through real folders only. A failure of the disk throws `IOException`; an entry that is there but
/// cannot be used throws `Files::UnusableFileException`.
class SaveFiles {
public:
    static constexpr const char* SAVE_FOLDER_NAME = "Saves";

    /// Nothing if there is no file.
    std::optional<std::string> Read(const std::filesystem::path& file, std::size_t limit) const {
        try {
            return FolderOf(file).Read(file.filename().string(), limit);
        } catch (const Engine::Files::MissingFolderException&) {
            return std::nullopt;
        }
    }
    Engine::Files::EntryKind KindOf(const std::filesystem::path& file) const {
        try {
            return FolderOf(file).KindOf(file.filename().string());
        } catch (const Engine::Files::MissingFolderException&) {
            return Engine::Files::EntryKind::Missing;
        }
    }
    /// Makes the file afresh, writes the content and waits until the disk has it.
    void WriteNew(const std::filesystem::path& file, std::string_view content) const {
        FolderOf(file).WriteNew(file.filename().string(), content);
    }
    /// Both in one folder.
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) const {
        FolderOf(to).Rename(from.filename().string(), to.filename().string());
    }
    void Remove(const std::filesystem::path& file) const { FolderOf(file).Remove(file.filename().string()); }
    /// A folder with all that is in it; a link is removed, never what it leads to.
    void RemoveAll(const std::filesystem::path& entry) const { FolderOf(entry).RemoveAll(entry.filename().string()); }
    /// Gives the name under which the file is kept now.
    std::string SetAside(const std::filesystem::path& file) const {
        return FolderOf(file).SetAside(file.filename().string());
    }
    void FlushFolder(const std::filesystem::path& folder) const { Folder(folder).Flush(); }
    /// Makes the folder and those on its way where they are missing, setting aside whatever stands in their place.
    void CreateFolders(const std::filesystem::path& folder) const { Folder(folder, true); }
    Engine::Files::Folder Folder(const std::filesystem::path& folder, bool create = false) const {
        Engine::Files::Folder saves = Engine::Application::Current().GetDataFolder().Open(SAVE_FOLDER_NAME, create);
        return folder.empty() ? std::move(saves) : saves.Below(folder, create);
    }

private:
    Engine::Files::Folder FolderOf(const std::filesystem::path& file) const { return Folder(file.parent_path()); }
};

} // namespace Trelvik::SaveProgress
