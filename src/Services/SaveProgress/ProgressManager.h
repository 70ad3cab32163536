#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Services/AppCallbacks/IAppEventListener.h"
#include "Services/Initilization/IInitializable.h"
#include "Services/SaveProgress/IProgressContainer.h"
#include "Services/SaveProgress/IProgressManager.h"

namespace Trelvik::SaveProgress {

/// The records in memory, over the container that stores them.
class ProgressManager final : public IProgressManager,
                              public AppCallbacks::IAppQuitListener,
                              public AppCallbacks::IAppPauseListener,
                              public Initilization::IInitializableSync {
public:
    struct PersistentData {
        static constexpr const char* SAVE_KEY = "Saves";
        static void Describe(Engine::Fields<PersistentData>& fields);

        std::int64_t Version = 0;
    };

    static void Describe(Engine::Fields<ProgressManager>& fields);

    void Initialize() override;
    void OnQuit() override { Save(); }
    void OnPause() override { Save(); }

    bool FirstLaunch() const override { return _firstLaunch; }
    bool HasKey(const std::string& key) const override { return _data.Contains(key); }
    void Set(const std::string& key, Engine::AnyObject data) override;
    void Save(const std::string& key) override;
    void SaveMended(const std::string& key, const std::string& problem) override;
    void EnableSaves() override { _isSavesEnabled = true; }
    void DisableSaves() override { _isSavesEnabled = false; }
    void ClearCategory(const std::string& category) override;
    void ClearFile(const std::string& key) override;
    void ClearAll() override;

private:
    Engine::AnyObject Find(const std::string& key, const Engine::Type& type) override;
    /// Tries every key, then throws the first failure.
    void Save();
    /// A write that fails is logged and raises `SaveFailed`; the old file stays as it was.
    void Write(const std::string& key);

    Engine::OrderedMap<std::string, Engine::AnyObject> _data;
    bool _isSavesEnabled = true;
    bool _firstLaunch = false;
    std::shared_ptr<PersistentData> _persistentData;
    IProgressContainer* _progressContainer = nullptr;
};

} // namespace Trelvik::SaveProgress
