#pragma once

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Type.h"

#include <span>
#include <utility>

namespace Trelvik::SaveProgress {

/// What a container that keeps nothing in this run throws in place of writing. Why was logged once, when it stopped.
struct SavingStoppedException : Engine::IOException {
    using Engine::IOException::IOException;
};

/// Where saved records are kept, by key. A record is an object of a registered class; a "/" in a key makes categories.
class IProgressContainer {
public:
    virtual ~IProgressContainer() = default;

    virtual void Initialize() = 0;

    /// Throws if it cannot be written; what was stored before is then still there.
    virtual void Save(const std::string& key, const Engine::AnyObject& data) = 0;

    using Record = std::pair<std::string, Engine::AnyObject>;
    /// Writes the records as one: whatever happens to the process or the disk meanwhile, the next start finds all of
    /// them as they were or all as given. Throws if they cannot be written. A record that cannot be put into words is
    /// logged and left out, so that it does not hold back the others.
    virtual void Commit(std::span<const Record> records) = 0;

    /// Empty if nothing usable is stored.
    virtual Engine::AnyObject TryLoad(const std::string& key, const Engine::Type& type) = 0;
    template <class T>
    std::shared_ptr<T> TryLoad(const std::string& key) {
        return TryLoad(key, Engine::TypeOf<T>()).template As<T>();
    }

    /// Puts what is stored under the key by as damaged, and logs the problem once.
    virtual void KeepDamagedCopy(const std::string& key, const std::string& problem) = 0;

    virtual void ClearFile(const std::string& key) = 0;
    virtual void ClearCategory(const std::string& key) = 0;
    virtual void ClearAll() = 0;
};

} // namespace Trelvik::SaveProgress
