#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

/// Whole-file access for data that must survive a crash. Failures throw `IOException`, whose message names the file
/// and the cause in words a player can act on: a folder that is a file, a read-only folder, a full disk.
namespace Engine::Files {

/// The ending of the file that `Replace` writes before it renames. One may be left behind by a killed process.
inline constexpr std::string_view TEMPORARY_SUFFIX = ".tmp";

std::string Read(const std::filesystem::path& file);

/// Reads a regular file of at most `limit` bytes. Anything else, a folder, a pipe, a device or a larger file, is
/// refused without waiting on it and without reading more than the limit.
std::string ReadRegular(const std::filesystem::path& file, std::size_t limit);

/// Gives the file new content, creating its folder if need be. Whatever happens to the process or the disk
/// meanwhile, the file afterwards holds either all of the old content or all of the new.
void Replace(const std::filesystem::path& file, std::string_view content);

/// The steps that `Replace` is made of, for writes that must reach the disk together.
/// Creates or empties the file, writes the content and waits until the disk has it.
void WriteAndFlush(const std::filesystem::path& file, std::string_view content);
/// Replaces `to` by `from` in one step.
void Rename(const std::filesystem::path& from, const std::filesystem::path& to);
/// Waits until the disk has the folder's renames and removals. Some file systems refuse; that is no failure.
void FlushFolder(const std::filesystem::path& folder);
/// Makes the folder and its missing parents.
void CreateFolders(const std::filesystem::path& folder);
/// Removes a file if it is there.
void Remove(const std::filesystem::path& file);

/// A free name under which to keep a damaged file: "<file>.damaged", numbered when that is taken.
std::filesystem::path NameForDamaged(const std::filesystem::path& file);

} // namespace Engine::Files
