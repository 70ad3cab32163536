#pragma once

#include "Engine/Assets/DataReader.h"
#include "Engine/Assets/Json.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>

namespace Engine {

/// The largest document that is read: the largest that the game ships is 21 kB. A far larger one is a mistake, and it
/// would take many times its size in memory once parsed.
inline constexpr std::size_t MOST_DOCUMENT_BYTES = std::size_t(1) << 20;
/// The largest picture or sound that is read: the largest that the game ships is 117 kB.
inline constexpr std::size_t MOST_MEDIA_BYTES = std::size_t(16) << 20;

/// Finds the files below the asset folders and turns the JSON ones into complete documents:
///
/// - An object with "extends": "Path" is that document with the object's other members laid over it. Objects merge
///   member by member, null takes a member out, and anything else replaces.
/// - A text "$Path.member" is that member of that document, so that a shared value stands in one place.
class AssetFiles {
public:
    /// Throws `DataException` unless the name, as it is written, stays inside the asset folders: no part of it may
    /// be empty or "..", so it cannot start with "/" either, and it may hold no NUL. Where links lead is the folder's
    /// own business.
    static void RequireInside(std::string_view name);

    /// A file in an earlier folder hides one of the same name in a later one.
    void SetFolders(std::vector<std::filesystem::path> folders) { _folders = std::move(folders); }

    /// Where the file with that name, ending included, lies. Throws `DataException` for one that leads out.
    std::optional<std::filesystem::path> Locate(const std::string& name);

    /// The document "<path>.json". Throws `DataException` if it is missing or broken. The origins get where each of
    /// its shared values came from.
    Json ReadDocument(const std::string& path, SharedValueOrigins& origins);

    /// The names of all files that were asked for and found.
    const std::set<std::string>& Used() const { return _used; }

private:
    struct Shared {
        Json document;
        SharedValueOrigins origins;
    };

    const Shared& SharedDocument(const std::string& path, const std::string& askedFrom);
    void Expand(Json& value, const std::string& file, const std::string& field, SharedValueOrigins& origins);
    void Extend(Json& value, const std::string& file, const std::string& field, SharedValueOrigins& origins);

    std::vector<std::filesystem::path> _folders;
    std::map<std::string, Shared> _sharedDocuments;
    std::set<std::string> _beingRead;
    std::set<std::string> _used;
};

} // namespace Engine
