/*
 * Turns paths into live objects and keeps them for later calls. LoadRoot answers from `_loaded` or
 * picks a reader by the path's ending: LoadFile for a registered format, LoadDocument for JSON. A
 * document's fields are read with this object as their resolver, so Read can start further loads
 * in the middle of one. `_loadOrder` lists the paths in the order they were entered, which lets a
 * failed load take back its own entries and those of the loads inside it.
 */
#include "Engine/Assets/Resources.h"

#include "Engine/Assets/TemplateReader.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RunState.h"
#include "Engine/Scene/SceneObject.h"

#include <utility>

namespace Engine {
namespace {

/// The asset class that reads files with this path's ending; null for a JSON document.
const Type* FormatOf(const std::string& path) {
    // The ending includes its dot. One that no class claims counts as part of the name, so
    // "Bomb.v2" is read from "Bomb.v2.json" if no class reads ".v2".
    const std::string ending = std::filesystem::path(path).extension();
    if (ending.empty()) {
        return nullptr;
    }
    for (const Type* type : Type::Registered()) {
        if (const auto& endings = type->OwnMembers().fileEndings; std::ranges::count(endings, ending) > 0) {
            return type;
        }
    }
    return nullptr;
}

std::string NameOf(const std::string& path) {
    return std::filesystem::path(path).stem();
}

} // namespace

Resources& Resources::Current() {
    return RunState<Resources>();
}

bool Resources::Exists(const std::string& path) {
    AssetFiles::RequireInside(path);
    return _files.Locate(FormatOf(path) ? path : path + ".json").has_value();
}

// What is kept is the root, and the selection runs on each call, so one path can serve both the
// object and a component on it.
Object& Resources::Load(const std::string& path, ReferenceKind kind) {
    Object& root = LoadRoot(path);
    if (Object* match = SelectReferenced(root, kind)) {
        return *match;
    }
    throw DataException("\"{}\" is not a {}", path, kind.type.Name());
}

Object& Resources::LoadRoot(const std::string& path) {
    // This may find an asset whose fields are still being read, when documents refer to each other
    // in a circle.
    if (const auto found = _loaded.find(path); found != _loaded.end()) {
        return *found->second;
    }
    // Everything entered beyond this count belongs to this load. Only the entries are taken back:
    // assets already created stay in `_assets`, and asking for the path again reads it again.
    const std::size_t loadedBefore = _loadOrder.size();
    try {
        const Type* format = FormatOf(path);
        return format ? LoadFile(path, *format) : LoadDocument(path);
    } catch (...) {
        // Whatever was loaded on the way may refer to the half-read asset.
        for (; _loadOrder.size() > loadedBefore; _loadOrder.pop_back()) {
            _loaded.erase(_loadOrder.back());
        }
        throw;
    }
}

Object& Resources::LoadDocument(const std::string& path) {
    SharedValueOrigins origins;
    const Json document = _files.ReadDocument(path, origins);
    const std::string file = path + ".json";
    const DataReader data(document, file, DataReader::Rules::Asset, this, &origins);

    // Listed before the fields are read, so that assets can refer to each other in circles.
    if (data.Find("class")) {
        Asset& asset = CreateAsset(data.Class(TypeOf<Asset>()), path);
        _loaded[_loadOrder.emplace_back(path)] = asset;
        // The cast to void* gives the address of the whole object, which is what the fields of its
        // actual class are counted from; an Asset pointer may point inside it.
        data.ReadFields(TypeOf(asset), dynamic_cast<void*>(&asset));
        Enable(asset);
        return asset;
    }
    // The reader creates all objects in its constructor, so the root can be listed before any
    // field is read.
    TemplateReader reader(data, NameOf(path), *this);
    _loaded[_loadOrder.emplace_back(path)] = reader.Root();
    reader.ReadFields();
    return reader.Root();
}

Object& Resources::LoadFile(const std::string& path, const Type& format) {
    const auto file = _files.Locate(path);
    if (!file) {
        throw DataException("there is no asset \"{}\"", path);
    }
    Asset& asset = CreateAsset(format, path);
    try {
        format.OwnMembers().readFile(dynamic_cast<void*>(&asset), *file);
    } catch (const std::exception& error) {
        // Whatever the format's reader throws becomes a DataException that names the path, the one
        // kind that Read catches to add the referring field.
        throw DataException("{}: {}", path, error.what());
    }
    // Entered only after a successful read, unlike a document.
    _loaded[_loadOrder.emplace_back(path)] = asset;
    Enable(asset);
    return asset;
}

Asset& Resources::CreateAsset(const Type& type, const std::string& path) {
    Adopt(AnyObject(type.Create(), type).As<Asset>(), NameOf(path));
    return *_assets.back();
}

void Resources::Adopt(std::shared_ptr<Asset> asset, std::string name) {
    asset->_name = std::move(name);
    _assets.push_back(std::move(asset));
}

void Resources::Enable(Asset& asset) {
    asset.OnEnable();
}

Object* Resources::Read(const DataReader& data, ReferenceKind kind) {
    if (data.Value().IsObject()) {
        const Type& type = data.Class(TypeOf<Asset>());
        // An asset written in place is named after its class and gets no entry in `_loaded`, so
        // each place that writes one out has its own instance.
        Asset& asset = CreateAsset(type, type.Name());
        // Checked before the fields are read, so that an asset of the wrong class is never
        // enabled.
        if (!kind.accepts(asset)) {
            data.Fail(fmt::format("{} is not a {}", type.Name(), kind.type.Name()));
        }
        data.ReadFields(type, dynamic_cast<void*>(&asset));
        Enable(asset);
        return &asset;
    }
    const std::string& path = data.Text();
    try {
        return &Load(path, kind);
    } catch (const DataException& error) {
        // Fails again at the field that holds the reference, so the message leads from the
        // referring document to the cause.
        data.Fail(error.what());
    }
}

Json Resources::Write(const Object& object) {
    if (const std::string* path = PathOf(object)) {
        return *path;
    }
    throw InvalidOperationException("This {} was not loaded from a file of its own", TypeOf(object).Name());
}

// Compares addresses with the listed roots, so a component of a template has no path here.
const std::string* Resources::PathOf(const Object& object) const {
    for (const auto& [path, loaded] : _loaded) {
        if (loaded.Get() == &object) {
            return &path;
        }
    }
    return nullptr;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string path) {
    const auto& request = _requests.emplace_back(std::make_shared<ResourceRequest>());
    request->_path = std::move(path);
    return request;
}

void Resources::FinishRequests() {
    // Takes the queue out first: a request added while these complete goes into the new queue and
    // waits for the next call, without disturbing the loop.
    for (const auto& request : std::exchange(_requests, {})) {
        std::exception_ptr failure;
        try {
            // A missing file leaves the asset null without a failure; a broken one is passed to
            // Complete, and the remaining requests still run.
            request->_asset = TryLoad<Object>(request->_path);
        } catch (...) {
            failure = std::current_exception();
        }
        Log::Guarded([&] { request->Complete(failure); });
    }
}

void Resources::DisableAll() {
    // Goes by index because OnDisable may create assets, and growing the vector would break an
    // iterator. Those new ones are then disabled too.
    for (std::size_t i = 0; i < _assets.size(); ++i) {
        Log::Guarded([&] { _assets[i]->OnDisable(); });
    }
}

void Resources::Clear() {
    _requests.clear();
    _loaded.clear();
    _loadOrder.clear();
    _assets.clear();
}

} // namespace Engine
