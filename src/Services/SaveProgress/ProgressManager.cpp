#include "Services/SaveProgress/ProgressManager.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"

namespace Trelvik::SaveProgress {

using namespace Engine;

REGISTER_INTERFACE(IProgressContainer);
REGISTER_INTERFACE(IProgressManager);
REGISTER_TYPE(ProgressManager::PersistentData);
REGISTER_TYPE(ProgressManager, IProgressManager, AppCallbacks::IAppQuitListener, AppCallbacks::IAppPauseListener,
              Initilization::IInitializableSync);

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
        Write(key);
    }
}

void ProgressManager::Write(const std::string& key) {
    try {
        _progressContainer->Save(key, _data.At(key));
    } catch (const IOException& failure) {
        // The record stays in memory, and the next save of it that can be written brings the file up to date.
        Log::Error("The progress of {} is not saved: {}", key, failure.what());
        SaveFailed.Invoke();
    }
}

void ProgressManager::SaveMended(const std::string& key, const std::string& problem) {
    _progressContainer->KeepDamagedCopy(key, problem);
    Save(key);
}

void ProgressManager::Save() {
    std::exception_ptr firstFailure;
    for (const std::string& key : _data.Keys()) {
        try {
            Save(key);
        } catch (...) {
            firstFailure = firstFailure ? firstFailure : std::current_exception();
        }
    }
    if (firstFailure) {
        std::rethrow_exception(firstFailure);
    }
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
    _progressContainer->ClearFile(key);
}

void ProgressManager::ClearAll() {
    _data.Clear();
    _progressContainer->ClearAll();
}

} // namespace Trelvik::SaveProgress
