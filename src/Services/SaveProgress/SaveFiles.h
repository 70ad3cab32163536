#pragma once

#include "Engine/Application.h"
#include "Engine/Core/Files.h"

namespace Trelvik::SaveProgress {

/// The file operations that the save container reads and changes the save folder with, one call each, so that a test
/// can stop or fail it after any of them and see what a kill or a failing disk at that instant would leave. Paths are
/// relative to the save folder, and reach through real folders only. A failure of the disk throws `IOException`; a file
/// that is there but cannot be used throws `Files::UnusableFileException`.
class ISaveFiles {
public:
    virtual ~ISaveFiles() = default;

    /// Nothing if there is no file.
    virtual std::optional<std::string> Read(const std::filesystem::path& file, std::size_t limit) = 0;
    virtual Engine::Files::EntryKind KindOf(const std::filesystem::path& file) = 0;
    /// Makes the file afresh, writes the content and waits until the disk has it.
    virtual void WriteNew(const std::filesystem::path& file, std::string_view content) = 0;
    /// Both in one folder.
    virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual void Remove(const std::filesystem::path& file) = 0;
    /// Gives the name under which the file is kept now.
    virtual std::string SetAside(const std::filesystem::path& file) = 0;
    virtual void FlushFolder(const std::filesystem::path& folder) = 0;
    virtual void CreateFolders(const std::filesystem::path& folder) = 0;
};

/// The disk itself. The save folder is opened anew for each operation, so that one that the player removes while the
/// game runs is made again by the next write instead of being written into while it is gone.
class DiskSaveFiles final : public ISaveFiles {
public:
    static constexpr const char* SAVE_FOLDER_NAME = "Saves";

    std::optional<std::string> Read(const std::filesystem::path& file, std::size_t limit) override {
        try {
            return FolderOf(file).Read(file.filename().string(), limit);
        } catch (const Engine::Files::MissingFolderException&) {
            return std::nullopt;
        }
    }
    Engine::Files::EntryKind KindOf(const std::filesystem::path& file) override {
        try {
            return FolderOf(file).KindOf(file.filename().string());
        } catch (const Engine::Files::MissingFolderException&) {
            return Engine::Files::EntryKind::Missing;
        }
    }
    void WriteNew(const std::filesystem::path& file, std::string_view content) override {
        FolderOf(file).WriteNew(file.filename().string(), content);
    }
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        FolderOf(to).Rename(from.filename().string(), to.filename().string());
    }
    void Remove(const std::filesystem::path& file) override { FolderOf(file).Remove(file.filename().string()); }
    std::string SetAside(const std::filesystem::path& file) override {
        return FolderOf(file).SetAside(file.filename().string());
    }
    void FlushFolder(const std::filesystem::path& folder) override { Folder(folder, false).Flush(); }
    void CreateFolders(const std::filesystem::path& folder) override { Folder(folder, true); }

private:
    static Engine::Files::Folder Folder(const std::filesystem::path& folder, bool create) {
        Engine::Files::Folder saves = Engine::Application::Current().GetDataFolder().Open(SAVE_FOLDER_NAME, create);
        return folder.empty() ? std::move(saves) : saves.Below(folder, create);
    }
    static Engine::Files::Folder FolderOf(const std::filesystem::path& file) {
        return Folder(file.parent_path(), false);
    }
};

} // namespace Trelvik::SaveProgress
