#pragma once

#include <initializer_list>
#include <optional>
#include <string>

/// Paths as texts with forward slashes. Nothing here touches the disk.
namespace Ostrel::Common::Paths {

/// Turns backslashes into slashes and trims white space.
std::string Normalize(std::string path);

/// An absolute part discards those before it, and an empty one is skipped.
std::string Combine(std::initializer_list<std::string> paths);
std::string Combine(const std::string& first, const std::string& second);

/// Absent for the root and for an empty path; empty for a bare file name.
std::optional<std::string> GetDirectoryName(const std::string& path);

/// Empty for a path that ends with a slash.
std::string GetFileName(const std::string& path);

} // namespace Ostrel::Common::Paths
