#include "Support/Folders.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Files.h"

#include <cstdlib>
#include <fstream>

namespace Testing {

std::filesystem::path SourceFolder() {
    return WUMBLETS_SOURCE_FOLDER;
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "wumblets-test-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        throw Engine::IOException("Cannot create a temporary folder at {}", pattern);
    }
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void TemporaryFolder::Write(const std::filesystem::path& file, std::string_view text) const {
    std::filesystem::create_directories((_path / file).parent_path());
    std::ofstream(_path / file, std::ios::binary) << text;
}

std::string TemporaryFolder::Read(const std::filesystem::path& file) const {
    return Engine::Files::Read(_path / file);
}

bool TemporaryFolder::Contains(const std::filesystem::path& file) const {
    return std::filesystem::exists(_path / file);
}

} // namespace Testing
