#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Whole-file access for data that must survive a crash. Failures throw `IOException`.
namespace Engine::Files {

/// The ending of the file that `Replace` writes before it renames. One may be left behind by a killed process.
inline constexpr std::string_view TEMPORARY_SUFFIX = ".tmp";

std::string Read(const std::filesystem::path& file);

/// Gives the file new content, creating its folder if need be. Whatever happens to the process or the disk
/// meanwhile, the file afterwards holds either all of the old content or all of the new.
void Replace(const std::filesystem::path& file, std::string_view content);

/// A free name under which to keep a damaged file: "<file>.damaged", numbered when that is taken.
std::filesystem::path NameForDamaged(const std::filesystem::path& file);

} // namespace Engine::Files
