#include "Toolkit/FileSystem/Search.h"

#include "Toolkit/FileSystem/DirectoryNotFoundException.h"
#include "Toolkit/FileSystem/Paths.h"
#include "Toolkit/WhiteSpace.h"

#include <fnmatch.h>

#include <deque>
#include <set>

namespace Ostrel::Common::Search {

namespace fs = std::filesystem;

namespace {

/// Takes their meaning from the special characters other than the two wildcards.
std::string ToGlob(const std::string& pattern) {
    std::string glob;
    for (const char letter : pattern) {
        if (letter == '[' || letter == '\\') {
            glob += '\\';
        }
        glob += letter;
    }
    return glob;
}

} // namespace

void CheckArguments(const std::string& location, const std::string& pattern) {
    if (IsBlank(location) || IsBlank(pattern)) {
        throw Engine::ArgumentException("Invalid arguments: location -> [{}], pattern -> [{}]", location, pattern);
    }
    if (std::error_code ignored; !fs::is_directory(Paths::Normalize(location), ignored)) {
        throw DirectoryNotFoundException("Directory [{}] doesn't exist", location);
    }
}

std::optional<fs::path> FirstMatch(const std::string& location, const std::string& pattern, Kind kind) {
    const std::string glob = ToGlob(pattern);
    std::set<fs::path> searched;
    for (std::deque<fs::path> waiting{Paths::Normalize(location)}; !waiting.empty(); waiting.pop_front()) {
        if (!searched.insert(fs::canonical(waiting.front())).second) {
            continue;
        }
        for (const fs::directory_entry& entry :
             std::set<fs::directory_entry>(fs::directory_iterator(waiting.front()), fs::directory_iterator())) {
            std::error_code brokenLink;
            const bool isDirectory = entry.is_directory(brokenLink);
            if (!brokenLink && isDirectory == (kind == Kind::Directory) &&
                fnmatch(glob.c_str(), entry.path().filename().c_str(), 0) == 0) {
                return entry.path();
            }
            if (isDirectory) {
                waiting.push_back(entry.path());
            }
        }
    }
    return std::nullopt;
}

std::vector<std::string> LocationsUpwards(const std::string& location, unsigned searchUpwardsLevel) {
    if (searchUpwardsLevel == 0) {
        throw Engine::OutOfRangeException("searchUpwardsLevel: Search upwards level must be greater than zero");
    }
    std::vector<std::string> locations{location};
    // Appending "" makes it end with a slash whether or not it did, and the parent of that is the directory itself.
    fs::path directory = (fs::absolute(Paths::Normalize(location)) / "").lexically_normal().parent_path();
    while (locations.size() <= searchUpwardsLevel && directory.has_relative_path()) {
        directory = directory.parent_path();
        locations.push_back(directory);
    }
    return locations;
}

} // namespace Ostrel::Common::Search
