#pragma once

#include "Services/Configs/IConfigProvider.h"
#include "Services/Initilization/IInitializable.h"
#include "Services/SaveProgress/IProgressContainer.h"
#include "Services/SaveProgress/JsonSerializer.h"

#include <set>

namespace Trelvik::SaveProgress {

/// Keeps each record in the file "Saves/<key>.json" of the data folder. A file is replaced as a whole or not at all,
/// and one that cannot be read is set aside as "<key>.json.damaged" instead of being overwritten.
class LocalJsonProgressContainer final : public IProgressContainer, public Initilization::IInitializableSync {
public:
    static constexpr const char* SAVE_FOLDER_NAME = "Saves";

    static void Describe(Engine::Fields<LocalJsonProgressContainer>& fields);

    void Initialize() override;

    using IProgressContainer::TryLoad;
    void Save(const std::string& key, const Engine::AnyObject& data) override;
    Engine::AnyObject TryLoad(const std::string& key, const Engine::Type& type) override;
    void KeepDamagedCopy(const std::string& key, const std::string& problem) override;
    void ClearFile(const std::string& key) override;
    void ClearCategory(const std::string& key) override;
    void ClearAll() override;

private:
    static std::string SaveFolder();
    static std::string PathOf(const std::string& key);
    /// Creates the save folder if it is missing and notes the files in it.
    void IndexSaveFolder();
    void SetAside(const std::string& path, const std::string& problem);

    /// The paths of the files that exist, so that asking for an absent key touches no disk.
    std::set<std::string> _files;
    JsonSerializer _settings;
    Configs::IConfigProvider* _configProvider = nullptr;
};

} // namespace Trelvik::SaveProgress
