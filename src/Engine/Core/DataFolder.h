#pragma once

#include "Engine/Core/Files.h"

#include <filesystem>
#include <string>

namespace Engine {

/// The folder of saves, preferences and events. Only the run that holds its lock touches it, and this is where that is
/// enforced: a run that does not hold it can open nothing there, so two copies of the game never both write it.
class DataFolder {
public:
    DataFolder() = default;
    /// `refusal` says why this run may not use the folder, and is empty where it holds the lock.
    DataFolder(IDisk& disk, std::filesystem::path path, std::string refusal)
        : _disk(&disk), _path(std::move(path)), _refusal(std::move(refusal)) {}

    /// To name it in a message. It is opened only through `Open`.
    const std::filesystem::path& Path() const { return _path; }
    bool IsHeld() const { return _refusal.empty() && !_path.empty(); }
    const std::string& Refusal() const { return _refusal; }

    /// The data folder, or the folder of that name in it, where the player may have put a link: `create` makes it
    /// where it is missing, and sets aside whatever else stands in its place. Throws `IOException` with the refusal
    /// unless this run holds the lock.
    Files::Folder Open(std::string_view name = {}, bool create = false) const {
        if (!IsHeld()) {
            throw IOException("Nothing is written in {}: {}", _path.string(), _refusal);
        }
        Files::Folder folder = Files::Folder::Open(*_disk, _path, create);
        return name.empty() ? std::move(folder) : folder.Child(name, create);
    }

private:
    IDisk* _disk = &IDisk::System();
    std::filesystem::path _path;
    std::string _refusal = "it is not locked";
};

} // namespace Engine
