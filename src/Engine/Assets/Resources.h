#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/AssetFiles.h"
#include "Engine/Assets/AsyncOperation.h"
#include "Engine/Assets/DataReader.h"
#include "Engine/Core/Ref.h"

namespace Engine {

/// A resource that is loaded at the start of the next frame.
class ResourceRequest final : public AsyncOperation {
public:
    /// The asset or the template's root; null while the load runs, and if there is no such resource.
    Object* GetAsset() const { return IsDone() ? _asset.Get() : nullptr; }

private:
    friend class Resources;

    std::string _path;
    Ref<Object> _asset;
};

/// Loads assets and templates on first use and owns them until shutdown. A path is relative to the asset folder; a
/// JSON file's leaves out the ending. A document with a "class" is an asset, any other a template.
///
/// In a document, a reference is such a path, or an asset written out in place.
class Resources final : public IReferences {
public:
    /// The running application's.
    static Resources& Current();

    /// The asset, the template's root, or the component of the root that is a `T`. Throws `DataException`.
    template <class T>
    T& Load(const std::string& path) {
        return dynamic_cast<T&>(Load(path, ReferenceKind::Of<T>()));
    }

    /// As `Load`, but null when there is no such file.
    template <class T>
    T* TryLoad(const std::string& path) {
        return Exists(path) ? &Load<T>(path) : nullptr;
    }

    std::shared_ptr<ResourceRequest> LoadAsync(std::string path);
    bool Exists(const std::string& path);

    /// An asset that comes from no file.
    template <class T>
    // Moved into Adopt, through a call that the check cannot follow in a template.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    T& Create(std::string name = "") {
        const auto asset = std::make_shared<T>();
        Adopt(asset, std::move(name));
        Enable(*asset);
        return *asset;
    }

    AssetFiles& GetFiles() { return _files; }

    Object* Read(const DataReader& data, ReferenceKind kind) override;
    Json Write(const Object& object) override;
    /// The path that the asset or template was loaded from; null for one written out in place or made in code.
    const std::string* PathOf(const Object& object) const;

private:
    friend class Application;

    Object& Load(const std::string& path, ReferenceKind kind);
    Object& LoadRoot(const std::string& path);
    Object& LoadDocument(const std::string& path);
    Object& LoadFile(const std::string& path, const Type& format);
    Asset& CreateAsset(const Type& type, const std::string& path);
    void Adopt(std::shared_ptr<Asset> asset, std::string name);
    static void Enable(Asset& asset);

    void FinishRequests();
    void DisableAll();
    void Clear();

    AssetFiles _files;
    std::map<std::string, Ref<Object>> _loaded;
    std::vector<std::string> _loadOrder;
    std::vector<std::shared_ptr<Asset>> _assets;
    std::vector<std::shared_ptr<ResourceRequest>> _requests;
};

} // namespace Engine
