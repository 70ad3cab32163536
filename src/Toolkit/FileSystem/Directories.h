#pragma once

#include "Services/Publisher/OperationResult.h"
#include "Toolkit/FileSystem/DirectoryNotFoundException.h"

/// Finds, copies, creates and deletes directories. What the system refuses throws `std::filesystem::filesystem_error`.
namespace Ostrel::Common::Directories {

using FindResult = Async::Operations::OperationResult<std::string>;

/// The directory, at or below the location, that *contains* a directory whose name fits the pattern ("*" and "?").
/// A denied access and a path that is too long are failures. Throws `ArgumentException` for a blank argument and
/// `DirectoryNotFoundException` for a missing location.
FindResult Find(const std::string& location, const std::string& pattern);
/// Goes on from up to that many directories above the location, which must be at least one.
FindResult Find(const std::string& location, const std::string& pattern, unsigned searchUpwardsLevel);

/// The target must be absent or empty, and lie outside the source. Links are followed, except to a directory that
/// is being copied or copied to.
void Copy(const std::string& source, const std::string& target);

/// Does nothing if there is no such directory.
void Delete(const std::string& path, bool recursive);
/// With any missing parents.
void Create(const std::string& path);

} // namespace Ostrel::Common::Directories
