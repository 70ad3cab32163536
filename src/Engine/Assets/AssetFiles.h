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
/// The most values that a document may hold once its shared values and the documents that it extends are copied in,
/// counting every copy: the largest that the game ships holds 1,353. Without a bound, a list of references to a long
/// list would take more memory than there is.
inline constexpr std::size_t MOST_DOCUMENT_VALUES = 250'000;
/// The most documents in one chain of "extends" and shared values, the document at its start included: the longest
/// that the game ships has 6. Each document of a chain is read within the one before.
inline constexpr std::size_t MOST_DOCUMENTS_IN_CHAIN = 32;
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
        /// Those of the whole document, copies included.
        std::size_t values = 0;
    };

    /// A document as its references are copied into it.
    struct Expansion {
        const std::string& file;
        SharedValueOrigins& origins;
        /// How many more values it may take in.
        std::size_t room = MOST_DOCUMENT_VALUES;

        /// Throws `DataException` once the document holds more values than it may.
        void Take(std::size_t values, const std::string& field);
    };

    Json ReadDocument(const std::string& path, SharedValueOrigins& origins, std::size_t& values);
    const Shared& SharedDocument(const std::string& path, const std::string& askedFrom);
    void Expand(Json& value, const std::string& field, Expansion& expansion);
    void Extend(Json& value, const std::string& field, Expansion& expansion);

    std::vector<std::filesystem::path> _folders;
    std::map<std::string, Shared> _sharedDocuments;
    std::set<std::string> _beingRead;
    std::set<std::string> _used;
};

} // namespace Engine
