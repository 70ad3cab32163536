#pragma once

#include "Engine/Core/IDisposable.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Injection/Callbacks.h"
#include "Services/AppCallbacks/IAppEventListener.h"
#include "Services/Initilization/IInitializable.h"
#include "Services/SaveProgress/IProgressContainer.h"
#include "Services/SaveProgress/IProgressManager.h"

#include <utility>

namespace Trelvik::SaveProgress {

/// The records in memory, over the container that stores them. What is saved in a frame reaches the disk at its end,
/// in one commit, so that a kill never keeps one part of an action, such as the gold of a purchase, without the rest.
class ProgressManager final : public IProgressManager,
                              public AppCallbacks::IAppQuitListener,
                              public AppCallbacks::IAppPauseListener,
                              public Initilization::IInitializableSync,
                              public Engine::ILateTickCallback,
                              public Engine::IDisposable {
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
    /// A frame that saved nothing writes nothing, not even what an earlier commit could not.
    void LateTick() override {
        if (std::exchange(_isSavedInFrame, false)) {
            Commit();
        }
    }
    /// What is saved as the services end, by an owner's teardown, is written too.
    void Dispose() override { Commit(); }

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
    /// Commits every record at once.
    void Save();
    /// Writes the records saved since the last commit that worked. A commit that fails is logged and raises
    /// `SaveFailed`; the old files stay as they were, and its records go into the next commit. One that works raises
    /// `Saved`, and writes the preferences again where their last write failed.
    void Commit();

    Engine::OrderedMap<std::string, Engine::AnyObject> _data;
    /// The keys saved since the last commit that worked, in the order of their first save.
    std::vector<std::string> _pending;
    bool _isSavedInFrame = false;
    bool _isSavesEnabled = true;
    bool _firstLaunch = false;
    std::shared_ptr<PersistentData> _persistentData;
    IProgressContainer* _progressContainer = nullptr;
};

} // namespace Trelvik::SaveProgress
