#include "Toolkit/FileSystem/Directories.h"

#include "Toolkit/FileSystem/Paths.h"
#include "Toolkit/FileSystem/Search.h"

#include <algorithm>

namespace Ostrel::Common::Directories {

namespace fs = std::filesystem;

namespace {

FindResult Failure(std::string message) {
    return FindResult("", false, std::move(message));
}

/// Both paths are canonical.
bool IsWithin(const fs::path& path, const fs::path& directory) {
    return std::ranges::mismatch(path, directory).in2 == directory.end();
}

/// `underWay` holds the canonical paths of the directories whose copy has led here.
void CopyTree(const fs::path& source, const fs::path& target, const fs::path& targetRoot,
              std::vector<fs::path> underWay) {
    if (IsWithin(source, targetRoot) || std::ranges::count(underWay, source) > 0) {
        return;
    }
    underWay.push_back(source);
    fs::create_directories(target);
    for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
        const fs::path copy = target / entry.path().filename();
        if (std::error_code ignored; !entry.exists(ignored)) {
            fs::copy_symlink(entry, copy);
        } else if (entry.is_directory()) {
            CopyTree(fs::canonical(entry), copy, targetRoot, underWay);
        } else {
            fs::copy_file(entry, copy, fs::copy_options::overwrite_existing);
        }
    }
}

} // namespace

FindResult Find(const std::string& location, const std::string& pattern) {
    Search::CheckArguments(location, pattern);
    try {
        const auto match = Search::FirstMatch(location, pattern, Search::Kind::Directory);
        return match ? FindResult(match->parent_path()) : Failure("Directory not found at [" + location + "]");
    } catch (const fs::filesystem_error& error) {
        if (error.code() == std::errc::permission_denied) {
            return Failure("UnauthorizedAccessException");
        }
        if (error.code() == std::errc::filename_too_long) {
            return Failure("PathTooLongException");
        }
        throw;
    }
}

FindResult Find(const std::string& location, const std::string& pattern, unsigned searchUpwardsLevel) {
    Search::CheckArguments(location, pattern);
    for (const std::string& directory : Search::LocationsUpwards(location, searchUpwardsLevel)) {
        if (FindResult result = Find(directory, pattern); result.IsSuccess()) {
            return result;
        }
    }
    return Failure(
        fmt::format("Directory not found at [{0}] and within [{1}] steps upwards", location, searchUpwardsLevel));
}

void Copy(const std::string& source, const std::string& target) {
    if (!fs::is_directory(Paths::Normalize(source))) {
        throw DirectoryNotFoundException("Directory [{}] doesn't exist", source);
    }
    const fs::path from = fs::canonical(Paths::Normalize(source));
    const fs::path to = (fs::weakly_canonical(fs::absolute(Paths::Normalize(target))) / "").parent_path();
    if (IsWithin(to, from)) {
        throw Engine::ArgumentException("Cannot copy [{}] into itself, to [{}]", source, target);
    }
    Delete(to, false);
    CopyTree(from, to, to, {});
}

void Delete(const std::string& path, bool recursive) {
    if (const fs::path directory = Paths::Normalize(path); fs::is_directory(directory)) {
        recursive ? fs::remove_all(directory) : fs::remove(directory);
    }
}

void Create(const std::string& path) {
    fs::create_directories(Paths::Normalize(path));
}

} // namespace Ostrel::Common::Directories
