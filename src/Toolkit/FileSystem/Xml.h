#pragma once

#include "Toolkit/FileSystem/DirectoryNotFoundException.h"

#include <memory>

namespace pugi {
class xml_document;
}

/// Opens XML documents for editing. The caller includes and links pugixml, and saves the document.
namespace Ostrel::Common::Xml {

/// The file's document, or else that of `Create`. Throws `DataException` for a file that cannot be read as XML.
std::unique_ptr<pugi::xml_document> GetOrCreate(const std::string& filePath);

/// An empty document. It creates the file's directory, but not the file. Throws `DirectoryNotFoundException` for a
/// path that names no directory.
std::unique_ptr<pugi::xml_document> Create(const std::string& filePath);

} // namespace Ostrel::Common::Xml
