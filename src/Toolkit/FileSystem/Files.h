#pragma once

#include "Services/Publisher/OperationResult.h"
#include "Toolkit/FileSystem/DirectoryNotFoundException.h"

/// Finds files and writes texts to them.
namespace Ostrel::Common::Files {

using FindResult = Async::Operations::OperationResult<std::optional<std::string>>;

/// The path of a file below the location whose name fits the pattern ("*" and "?"). Throws `ArgumentException` for a
/// blank argument, `DirectoryNotFoundException` for a missing location, and whatever keeps a directory from being read.
FindResult Find(const std::string& location, const std::string& pattern);
/// Goes on from up to that many directories above the location, which must be at least one.
FindResult Find(const std::string& location, const std::string& pattern, unsigned searchUpwardsLevel);

/// In the running application's asset folder, or in the folder "Plugins" of that.
FindResult FindInAssets(const std::string& fileName);
FindResult FindInPlugins(const std::string& fileName);

/// Creates or overwrites the file, whose directory must exist. Throws `IOException`.
void WriteAllText(const std::string& path, const std::string& text);

/// As `WriteAllText`, and creates the directory if need be.
void ReplaceAllText(const std::string& path, const std::string& text);
void ReplaceAllText(const std::string& directoryPath, const std::string& filename, const std::string& text);

} // namespace Ostrel::Common::Files
