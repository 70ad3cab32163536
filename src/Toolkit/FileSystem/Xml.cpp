#include "Toolkit/FileSystem/Xml.h"

#include "Toolkit/FileSystem/Directories.h"
#include "Toolkit/FileSystem/Paths.h"

#include <pugixml.hpp>

#include <filesystem>

namespace Ostrel::Common::Xml {

std::unique_ptr<pugi::xml_document> GetOrCreate(const std::string& filePath) {
    const std::string file = Paths::Normalize(filePath);
    if (!std::filesystem::is_regular_file(file)) {
        return Create(filePath);
    }
    auto document = std::make_unique<pugi::xml_document>();
    // With its comments and its declaration, so that saving it again loses nothing.
    if (const pugi::xml_parse_result result = document->load_file(file.c_str(), pugi::parse_full); !result) {
        throw Engine::DataException("{}: {} at byte {}", filePath, result.description(), result.offset);
    }
    return document;
}

std::unique_ptr<pugi::xml_document> Create(const std::string& filePath) {
    const std::string directory = Paths::GetDirectoryName(filePath).value_or("");
    if (directory.empty()) {
        throw DirectoryNotFoundException(filePath);
    }
    Directories::Create(directory);
    return std::make_unique<pugi::xml_document>();
}

} // namespace Ostrel::Common::Xml
