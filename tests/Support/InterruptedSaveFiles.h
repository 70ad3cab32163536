#pragma once

#include "Engine/Core/Exceptions.h"
#include "Engine/Injection/Container.h"
#include "Services/SaveProgress/LocalJsonProgressContainer.h"

#include <limits>
#include <memory>

namespace Testing {

/// When the save container's operations on the disk break off, and how many it has done so far.
struct Interruption {
    enum class Kind {
        /// As a kill would: the operation and every one after it never happen.
        Stop,
        /// As a disk that fails once: that operation fails, and the ones after it work.
        FailOnce,
    };

    int allowed = std::numeric_limits<int>::max();
    Kind kind = Kind::Stop;
    int done = 0;
    bool happened = false;
};

/// The disk, as far as an interruption lets the save container get.
class InterruptedSaveFiles final : public Trelvik::SaveProgress::ISaveFiles {
public:
    explicit InterruptedSaveFiles(std::shared_ptr<Interruption> plan) : _plan(std::move(plan)) {}

    /// Puts the running game's save container on it.
    static std::shared_ptr<Interruption> Install(Engine::Container& container, Interruption plan) {
        auto shared = std::make_shared<Interruption>(plan);
        dynamic_cast<Trelvik::SaveProgress::LocalJsonProgressContainer&>(
            container.Resolve<Trelvik::SaveProgress::IProgressContainer>())
            .UseFiles(std::make_unique<InterruptedSaveFiles>(shared));
        return shared;
    }

    void WriteAndFlush(const std::filesystem::path& file, std::string_view content) override {
        Step();
        _disk.WriteAndFlush(file, content);
    }
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        Step();
        _disk.Rename(from, to);
    }
    void Remove(const std::filesystem::path& file) override {
        Step();
        _disk.Remove(file);
    }
    void FlushFolder(const std::filesystem::path& folder) override {
        Step();
        _disk.FlushFolder(folder);
    }
    void CreateFolders(const std::filesystem::path& folder) override {
        Step();
        _disk.CreateFolders(folder);
    }

private:
    void Step() {
        const bool breaks = _plan->kind == Interruption::Kind::Stop ? _plan->done >= _plan->allowed
                                                                    : _plan->done == _plan->allowed && !_plan->happened;
        if (breaks) {
            _plan->happened = true;
            throw Engine::IOException("Interrupted after {} operations", _plan->done);
        }
        ++_plan->done;
    }

    std::shared_ptr<Interruption> _plan;
    Trelvik::SaveProgress::DiskSaveFiles _disk;
};

} // namespace Testing
