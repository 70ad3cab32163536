#pragma once

#include <filesystem>
#include <optional>
#include <vector>

/// What the searches for files and for directories share.
namespace Ostrel::Common::Search {

enum class Kind { File, Directory };

/// Throws `ArgumentException` if either is blank, and `DirectoryNotFoundException` if the location is no directory.
void CheckArguments(const std::string& location, const std::string& pattern);

/// The match that lies least deep below the location, and of several the first by name. In the pattern, "*" stands for
/// any text and "?" for any one character. Links are followed, but no directory is searched twice.
std::optional<std::filesystem::path> FirstMatch(const std::string& location, const std::string& pattern, Kind kind);

/// The location and up to that many directories above it. Throws `OutOfRangeException` for none.
std::vector<std::string> LocationsUpwards(const std::string& location, unsigned searchUpwardsLevel);

} // namespace Ostrel::Common::Search
