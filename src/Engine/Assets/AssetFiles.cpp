#include "Engine/Assets/AssetFiles.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Files.h"

namespace Engine {
namespace {

void LayOver(Json& base, const Json& changes) {
    if (!base.IsObject() || !changes.IsObject()) {
        base = changes;
        return;
    }
    for (std::size_t i = 0; i < changes.Keys().size(); ++i) {
        const std::string& key = changes.Keys()[i];
        const Json& change = changes.Items()[i];
        if (change.IsNull()) {
            base.Remove(key);
        } else if (Json* member = base.Find(key)) {
            LayOver(*member, change);
        } else {
            base.Set(key, change);
        }
    }
}

bool IsSharedValue(const std::string& text) {
    return text.size() > 1 && text[0] == '$' && std::isupper(static_cast<unsigned char>(text[1])) &&
           text.find('.') != std::string::npos;
}

} // namespace

std::optional<std::filesystem::path> AssetFiles::Locate(const std::string& name) {
    for (const std::filesystem::path& folder : _folders) {
        if (std::error_code ignored; std::filesystem::is_regular_file(folder / name, ignored)) {
            _used.insert(name);
            return folder / name;
        }
    }
    return std::nullopt;
}

Json AssetFiles::ReadDocument(const std::string& path) {
    const std::string name = path + ".json";
    const auto file = Locate(name);
    if (!file) {
        throw DataException("there is no asset \"{}\"", path);
    }
    Json document;
    try {
        document = Json::Parse(Files::Read(*file));
    } catch (const Exception& error) {
        throw DataException("{}: {}", name, error.what());
    }
    Expand(document, name, "");
    return document;
}

const Json& AssetFiles::SharedDocument(const std::string& path, const std::string& askedFrom) {
    if (const auto found = _sharedDocuments.find(path); found != _sharedDocuments.end()) {
        return found->second;
    }
    if (!_beingRead.insert(path).second) {
        throw DataException("{}: \"{}\" leads back to itself", askedFrom, path);
    }
    try {
        Json document = ReadDocument(path);
        _beingRead.erase(path);
        return _sharedDocuments[path] = std::move(document);
    } catch (const DataException& error) {
        _beingRead.erase(path);
        throw DataException("{}: {}", askedFrom, error.what());
    }
}

void AssetFiles::Expand(Json& value, const std::string& file, const std::string& field) {
    const auto inside = [&](const std::string& member) { return field.empty() ? member : field + "." + member; };
    if (const std::string& text = value.Text(); IsSharedValue(text)) {
        const std::size_t dot = text.find('.');
        const Json* shared = SharedDocument(text.substr(1, dot - 1), file + ": " + field).Find(text.substr(dot + 1));
        value = shared ? *shared : throw DataException("{}: {}: there is no shared value {}", file, field, text);
        return;
    }
    for (std::size_t i = 0; i < value.Items().size(); ++i) {
        if (Json& item = value.Item(i); item.IsText() || !item.Items().empty()) {
            Expand(item, file, value.IsObject() ? inside(value.Keys()[i]) : fmt::format("{}[{}]", field, i));
        }
    }
    if (const Json* basePath = value.Find("extends")) {
        Json merged = SharedDocument(basePath->Text(), file + ": " + inside("extends"));
        value.Remove("extends");
        LayOver(merged, value);
        value = std::move(merged);
    }
}

} // namespace Engine
