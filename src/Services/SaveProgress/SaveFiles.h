#pragma once

#include "Engine/Core/Files.h"

namespace Trelvik::SaveProgress {

/// The file operations that the save container changes the disk with, one call each, so that a test can stop it
/// after any of them and see what a kill at that instant would leave. Failures throw `IOException`.
class ISaveFiles {
public:
    virtual ~ISaveFiles() = default;

    /// Creates or empties the file, writes the content and waits until the disk has it.
    virtual void WriteAndFlush(const std::filesystem::path& file, std::string_view content) = 0;
    virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual void Remove(const std::filesystem::path& file) = 0;
    virtual void FlushFolder(const std::filesystem::path& folder) = 0;
    virtual void CreateFolders(const std::filesystem::path& folder) = 0;
};

/// The disk itself.
class DiskSaveFiles final : public ISaveFiles {
public:
    void WriteAndFlush(const std::filesystem::path& file, std::string_view content) override {
        Engine::Files::WriteAndFlush(file, content);
    }
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        Engine::Files::Rename(from, to);
    }
    void Remove(const std::filesystem::path& file) override { Engine::Files::Remove(file); }
    void FlushFolder(const std::filesystem::path& folder) override { Engine::Files::FlushFolder(folder); }
    void CreateFolders(const std::filesystem::path& folder) override { Engine::Files::CreateFolders(folder); }
};

} // namespace Trelvik::SaveProgress
