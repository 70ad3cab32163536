#pragma once

#include "Engine/Application.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Injection/Container.h"
#include "Services/SaveProgress/LocalJsonProgressContainer.h"

#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <sstream>

namespace Testing {

/// When the save container's operations on the disk break off, and how many it has done so far.
struct Interruption {
    enum class Kind {
        /// As a kill would: the operation and every one after it never happen.
        Stop,
        /// As a power cut would: as a kill, and what was created, renamed or removed in a folder since that folder was
        /// last flushed is undone too. What a flushed file holds stays.
        PowerCut,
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

    std::optional<std::string> Read(const std::filesystem::path& file, std::size_t limit) override {
        Step();
        return _disk.Read(file, limit);
    }
    Engine::Files::EntryKind KindOf(const std::filesystem::path& file) override {
        Step();
        return _disk.KindOf(file);
    }
    void WriteNew(const std::filesystem::path& file, std::string_view content) override {
        Step();
        Unflushed(file, {file});
        _disk.WriteNew(file, content);
    }
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        Step();
        Unflushed(to, {from, to});
        _disk.Rename(from, to);
    }
    void Remove(const std::filesystem::path& file) override {
        Step();
        Unflushed(file, {file});
        _disk.Remove(file);
    }
    std::string SetAside(const std::filesystem::path& file) override {
        Step();
        return _disk.SetAside(file);
    }
    void FlushFolder(const std::filesystem::path& folder) override {
        Step();
        _disk.FlushFolder(folder);
        _unflushed.erase(folder);
    }
    void CreateFolders(const std::filesystem::path& folder) override {
        Step();
        _disk.CreateFolders(folder);
    }

private:
    /// What some names of a folder held before an operation that the folder's next flush makes lasting.
    struct Snapshot {
        std::filesystem::path name;
        std::optional<std::string> content;
    };

    std::filesystem::path Full(const std::filesystem::path& file) const {
        return Engine::Application::Current().GetDataFolder().Path() / "Saves" / file;
    }

    std::optional<std::string> ContentOf(const std::filesystem::path& file) const {
        std::ifstream stream(Full(file), std::ios::binary);
        if (!stream) {
            return std::nullopt;
        }
        std::ostringstream content;
        content << stream.rdbuf();
        return content.str();
    }

    void Unflushed(const std::filesystem::path& file, std::initializer_list<std::filesystem::path> names) {
        std::vector<Snapshot>& undo = _unflushed[file.parent_path()];
        for (const std::filesystem::path& name : names) {
            undo.push_back({name, ContentOf(name)});
        }
    }

    /// Puts back every name as it was before its first unflushed change.
    void CutPower() {
        for (auto& [folder, snapshots] : _unflushed) {
            for (auto snapshot = snapshots.rbegin(); snapshot != snapshots.rend(); ++snapshot) {
                std::filesystem::remove(Full(snapshot->name));
                if (snapshot->content) {
                    std::ofstream(Full(snapshot->name), std::ios::binary) << *snapshot->content;
                }
            }
        }
        _unflushed.clear();
    }

    void Step() {
        const bool breaks = _plan->kind == Interruption::Kind::FailOnce
                                ? _plan->done == _plan->allowed && !_plan->happened
                                : _plan->done >= _plan->allowed;
        if (breaks) {
            if (!_plan->happened && _plan->kind == Interruption::Kind::PowerCut) {
                CutPower();
            }
            _plan->happened = true;
            throw Engine::IOException("Interrupted after {} operations", _plan->done);
        }
        ++_plan->done;
    }

    std::shared_ptr<Interruption> _plan;
    Trelvik::SaveProgress::DiskSaveFiles _disk;
    std::map<std::filesystem::path, std::vector<Snapshot>> _unflushed;
};

} // namespace Testing
