#include "Services/SaveProgress/LocalJsonProgressContainer.h"

#include "Engine/Application.h"
#include "Engine/Core/Build.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Files.h"
#include "Services/Configs/ConfigJsonConverter.h"

namespace Trelvik::SaveProgress {

using namespace Engine;
namespace fs = std::filesystem;

namespace {

void ReportDamage(const std::string& path, const std::string& problem, const fs::path& copy, std::error_code error) {
    Log::Error("The save file {} is damaged: {}. {}", path, problem,
               error ? "No copy could be kept: " + error.message() : "It is kept as " + copy.filename().string());
}

} // namespace

REGISTER_TYPE(LocalJsonProgressContainer, IProgressContainer, Initilization::IInitializableSync);

void LocalJsonProgressContainer::Describe(Fields<LocalJsonProgressContainer>& fields) {
    fields.Inject(&LocalJsonProgressContainer::_configProvider);
}

std::string LocalJsonProgressContainer::SaveFolder() {
    return (Application::Current().Settings().dataFolder / SAVE_FOLDER_NAME).generic_string() + "/";
}

std::string LocalJsonProgressContainer::PathOf(const std::string& key) {
    return SaveFolder() + key + ".json";
}

void LocalJsonProgressContainer::Initialize() {
    try {
        IndexSaveFolder();
    } catch (const fs::filesystem_error& failure) {
        // The game plays on without it, from memory.
        Log::Error("The save folder {} cannot be made or read, so this run's progress is not kept: {}", SaveFolder(),
                   failure.code().message());
    }
    _settings = JsonSerializer(IS_DEBUG_BUILD ? Json::Layout::Indented : Json::Layout::Compact,
                               std::make_unique<Configs::ConfigJsonConverter>(*_configProvider));
}

void LocalJsonProgressContainer::IndexSaveFolder() {
    fs::create_directories(SaveFolder());
    for (const auto& entry :
         fs::recursive_directory_iterator(SaveFolder(), fs::directory_options::skip_permission_denied)) {
        if (std::error_code ignored; !entry.is_directory(ignored)) {
            _files.insert(entry.path().generic_string());
        }
    }
}

void LocalJsonProgressContainer::Save(const std::string& key, const AnyObject& data) {
    const std::string path = PathOf(key);
    Files::Replace(path, _settings.Serialize(data));
    _files.insert(path);
}

AnyObject LocalJsonProgressContainer::TryLoad(const std::string& key, const Type& type) {
    const std::string path = PathOf(key);
    if (!_files.contains(path)) {
        return {};
    }
    try {
        const std::string text = Files::Read(path);
        return text.empty() ? AnyObject() : _settings.Deserialize(text, type);
    } catch (const DataException& damage) {
        SetAside(path, damage.what());
    } catch (const IOException& failure) {
        SetAside(path, failure.what());
    }
    return {};
}

void LocalJsonProgressContainer::SetAside(const std::string& path, const std::string& problem) {
    const fs::path copy = Files::NameForDamaged(path);
    std::error_code error;
    fs::rename(path, copy, error);
    _files.erase(path);
    ReportDamage(path, problem, copy, error);
}

void LocalJsonProgressContainer::KeepDamagedCopy(const std::string& key, const std::string& problem) {
    // Copied, not moved: until the mended record is written, the file is all there is of the rest of it.
    const std::string path = PathOf(key);
    const fs::path copy = Files::NameForDamaged(path);
    std::error_code error;
    fs::copy_file(path, copy, error);
    ReportDamage(path, problem, copy, error);
}

void LocalJsonProgressContainer::ClearFile(const std::string& key) {
    fs::remove(PathOf(key));
    _files.erase(PathOf(key));
}

void LocalJsonProgressContainer::ClearCategory(const std::string& key) {
    const std::string folder = SaveFolder() + key + "/";
    if (fs::is_directory(folder)) {
        fs::remove_all(folder);
        std::erase_if(_files, [&](const std::string& path) { return path.starts_with(folder); });
    }
}

void LocalJsonProgressContainer::ClearAll() {
    if (!fs::is_directory(SaveFolder())) {
        Log::Error("Save folder does not exists");
        return;
    }
    fs::remove_all(SaveFolder());
    _files.clear();
}

} // namespace Trelvik::SaveProgress
