#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Testing {

/// The root of the checkout; the shipped assets are in its "assets" folder.
std::filesystem::path SourceFolder();

/// Leaves a bound Unix socket at the path, which no open can read.
void PlantSocket(const std::filesystem::path& path);

/// A folder of a test's own, deleted with everything in it when the test ends.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    /// Creates or replaces a file below the folder, along with the folders on its way.
    void Write(const std::filesystem::path& file, std::string_view text) const;
    std::string Read(const std::filesystem::path& file) const;
    bool Contains(const std::filesystem::path& file) const;

private:
    std::filesystem::path _path;
};

} // namespace Testing
