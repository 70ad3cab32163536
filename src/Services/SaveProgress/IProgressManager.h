#pragma once

#include "Engine/Core/Delegate.h"
#include "Engine/Core/Type.h"

namespace Trelvik::SaveProgress {

/// The player's saved records, by key. An owner shares its record with the manager, changes it in place and calls
/// `Save` after each change; every record is also written when the application pauses or quits. The records saved in
/// a frame are written together at its end, so that the disk holds all of an action or none of it.
class IProgressManager {
public:
    virtual ~IProgressManager() = default;

    /// Raised after each write that fails, which has been logged by then. The records are still in memory, and go into
    /// the next write.
    Engine::Signal<> SaveFailed;
    /// Raised after each write that works, which has brought every record saved so far to the disk.
    Engine::Signal<> Saved;

    /// Whether this run found no earlier one's saves.
    virtual bool FirstLaunch() const = 0;

    /// The record in memory, else the stored one, else null. Throws `InvalidCastException` if it is not a `T`.
    template <class T>
    std::shared_ptr<T> TryGet(const std::string& key, const Engine::Type& type = Engine::TypeOf<T>()) {
        return Find(key, type).template As<T>();
    }

    /// As `TryGet`; without a record, a new one is made and saved.
    template <class T>
    std::shared_ptr<T> Get(const std::string& key, const std::function<std::shared_ptr<T>()>& factory = nullptr) {
        std::shared_ptr<T> record = TryGet<T>(key);
        if (!record) {
            record = factory ? factory() : std::make_shared<T>();
            Set(key, record);
        }
        return record;
    }

    /// Whether the record is in memory. Files are not consulted.
    virtual bool HasKey(const std::string& key) const = 0;
    /// Also saves it.
    virtual void Set(const std::string& key, Engine::AnyObject data) = 0;
    virtual void Save(const std::string& key) = 0;

    /// For an owner that has had to mend its record: keeps a copy of the file as it was found, logs what was wrong,
    /// and saves the record as it is now.
    virtual void SaveMended(const std::string& key, const std::string& problem) = 0;

    virtual void EnableSaves() = 0;
    /// Records go on changing in memory, but nothing is written.
    virtual void DisableSaves() = 0;

    /// Forgets and deletes every key that begins with the category and a "/".
    virtual void ClearCategory(const std::string& category) = 0;
    virtual void ClearFile(const std::string& key) = 0;
    virtual void ClearAll() = 0;

private:
    virtual Engine::AnyObject Find(const std::string& key, const Engine::Type& type) = 0;
};

} // namespace Trelvik::SaveProgress
