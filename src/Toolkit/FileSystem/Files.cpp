#include "Toolkit/FileSystem/Files.h"

#include "Engine/Application.h"
#include "Toolkit/FileSystem/Directories.h"
#include "Toolkit/FileSystem/Paths.h"
#include "Toolkit/FileSystem/Search.h"

#include <cstring>
#include <fstream>

namespace Ostrel::Common::Files {
namespace {

std::string AssetFolder() {
    return Engine::Application::Current().Settings().assetFolders.at(0);
}

} // namespace

FindResult Find(const std::string& location, const std::string& pattern) {
    Search::CheckArguments(location, pattern);
    if (const auto match = Search::FirstMatch(location, pattern, Search::Kind::File)) {
        return FindResult(match->string());
    }
    return FindResult(std::nullopt, false, "File [" + pattern + "] not found within at path [" + location + "]");
}

FindResult Find(const std::string& location, const std::string& pattern, unsigned searchUpwardsLevel) {
    Search::CheckArguments(location, pattern);
    for (const std::string& directory : Search::LocationsUpwards(location, searchUpwardsLevel)) {
        if (FindResult result = Find(directory, pattern); result.IsSuccess()) {
            return result;
        }
    }
    return FindResult("", false,
                      fmt::format("File [{0}] not found within at path [{1}] with upwards depth of [{2}]", pattern,
                                  location, searchUpwardsLevel));
}

FindResult FindInAssets(const std::string& fileName) {
    return Find(AssetFolder(), fileName);
}

FindResult FindInPlugins(const std::string& fileName) {
    return Find(Paths::Combine(AssetFolder(), "Plugins"), fileName);
}

void WriteAllText(const std::string& path, const std::string& text) {
    std::ofstream file(Paths::Normalize(path), std::ios::binary);
    if (!file && errno == ENOENT) {
        throw DirectoryNotFoundException("The directory of [{}] doesn't exist", path);
    }
    if (!(file << text << std::flush)) {
        const char* reason = std::strerror(errno);
        throw Engine::IOException("Cannot write [{}]: {}", path, reason);
    }
}

void ReplaceAllText(const std::string& path, const std::string& text) {
    const std::optional<std::string> directory = Paths::GetDirectoryName(path);
    if (!directory) {
        throw Engine::InvalidOperationException("[{}] lies in no directory", path);
    }
    if (!directory->empty()) {
        Directories::Create(*directory);
    }
    if (Paths::GetFileName(path).empty()) {
        throw Engine::ArgumentException("File name is null or empty. Path: " + path);
    }
    WriteAllText(path, text);
}

void ReplaceAllText(const std::string& directoryPath, const std::string& filename, const std::string& text) {
    ReplaceAllText(Paths::Combine(directoryPath, filename), text);
}

} // namespace Ostrel::Common::Files
