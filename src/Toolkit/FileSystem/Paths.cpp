#include "Toolkit/FileSystem/Paths.h"

#include "Toolkit/WhiteSpace.h"

#include <algorithm>
#include <filesystem>

namespace Ostrel::Common::Paths {

namespace fs = std::filesystem;

std::string Normalize(std::string path) {
    std::ranges::replace(path, '\\', '/');
    return Trim(std::move(path));
}

std::string Combine(std::initializer_list<std::string> paths) {
    fs::path combined;
    for (const std::string& path : paths) {
        if (!path.empty()) {
            combined /= path;
        }
    }
    return Normalize(combined);
}

std::string Combine(const std::string& first, const std::string& second) {
    return Combine({first, second});
}

std::optional<std::string> GetDirectoryName(const std::string& path) {
    const fs::path normalized = Normalize(path);
    return normalized.has_relative_path() ? std::optional(normalized.parent_path().string()) : std::nullopt;
}

std::string GetFileName(const std::string& path) {
    return Trim(fs::path(Normalize(path)).filename());
}

} // namespace Ostrel::Common::Paths
