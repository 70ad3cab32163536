#include "Services/SaveProgress/ProgressManager.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Preferences.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace Trelvik::SaveProgress {

using namespace Engine;

REGISTER_INTERFACE(IProgressContainer);
REGISTER_INTERFACE(IProgressManager);
REGISTER_TYPE(ProgressManager::PersistentData);
REGISTER_TYPE(ProgressManager, IProgressManager, AppCallbacks::IAppQuitListener, AppCallbacks::IAppPauseListener,
              Initilization::IInitializableSync, ILateTickCallback, IDisposable);

void ProgressManager::PersistentData::Describe(Fields<PersistentData>& fields) {
    fields.Add("Version", &PersistentData::Version);
}

void ProgressManager::Describe(Fields<ProgressManager>& fields) {
    fields.Inject(&ProgressManager::_progressContainer);
}

void ProgressManager::Initialize() {
    _firstLaunch = !TryGet<PersistentData>(PersistentData::SAVE_KEY);
    _persistentData = Get<PersistentData>(PersistentData::SAVE_KEY);
}

AnyObject ProgressManager::Find(const std::string& key, const Type& type) {
    if (const AnyObject* cached = _data.Find(key)) {
        return *cached;
    }
    AnyObject stored = _progressContainer->TryLoad(key, type);
    return stored ? _data.Add(key, std::move(stored)) : stored;
}

void ProgressManager::Set(const std::string& key, AnyObject data) {
    if (!data) {
        throw ArgumentNullException("data");
    }
    _data[key] = std::move(data);
    Save(key);
}

void ProgressManager::Save(const std::string& key) {
    if (!HasKey(key)) {
        Log::Error("Save data has not key {}, use set for apply new data", key);
    } else if (_isSavesEnabled) {
        _isSavedInFrame = true;
        if (std::ranges::find(_pending, key) == _pending.end()) {
            _pending.push_back(key);
        }
    }
}

void ProgressManager::Commit() {
    if (_pending.empty() || !_isSavesEnabled) {
        return;
    }
    std::vector<IProgressContainer::Record> records;
    for (const std::string& key : _pending) {
        if (const AnyObject* data = _data.Find(key)) {
            records.emplace_back(key, *data);
        }
    }
    try {
        _progressContainer->Commit(records);
    } catch (const SavingStoppedException&) {
        // Said once already, when the container stopped.
        SaveFailed.Invoke();
        return;
    } catch (const Exception& failure) {
        // The disk's failure, or an entry in the way that could not be set aside. The records stay in memory, and the
        // next commit that can be written brings every file up to date.
        Log::Error("The progress of {} is not saved: {}", fmt::join(_pending, ", "), failure.what());
        SaveFailed.Invoke();
        return;
    }
    _pending.clear();
    Saved.Invoke();
    // The preferences hold the player's id and answers, and would otherwise wait for a pause or the end to be tried
    // again: a kill before then would make the next start a new player's.
    Preferences::Current().RetryFailedSave();
}

void ProgressManager::SaveMended(const std::string& key, const std::string& problem) {
    _progressContainer->KeepDamagedCopy(key, problem);
    Save(key);
}

void ProgressManager::Save() {
    for (const std::string& key : _data.Keys()) {
        Save(key);
    }
    Commit();
}

void ProgressManager::ClearCategory(const std::string& category) {
    for (const std::string& key : _data.Keys()) {
        if (key.starts_with(category + "/")) {
            _data.Remove(key);
        }
    }
    _progressContainer->ClearCategory(category);
}

void ProgressManager::ClearFile(const std::string& key) {
    _data.Remove(key);
    std::erase(_pending, key);
    _progressContainer->ClearFile(key);
}

void ProgressManager::ClearAll() {
    _data.Clear();
    _pending.clear();
    _progressContainer->ClearAll();
}

} // namespace Trelvik::SaveProgress
