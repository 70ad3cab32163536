#pragma once

#include "Engine/Core/Log.h"
#include "Services/SaveProgress/IProgressManager.h"

/// An owner's hold on its saved record, which is loaded, or else made and saved, on first use. The owner changes the
/// record in place and then calls `Save`.
///
/// A write that fails is logged and does not break off the purchase or the fight that it is part of. The record stays
/// right in memory, and is written again at its next change, on pause and on quit.
template <class Data>
class SavedRecord {
public:
    /// Lets the container hand it to its owner: `fields.Inject(&Owner::_persistentData)`.
    using Dependency = Trelvik::SaveProgress::IProgressManager;

    SavedRecord() = default;
    explicit SavedRecord(Dependency* progressManager) : _progressManager(progressManager) {}

    Data& operator*() const {
        if (!_data) {
            _data = _progressManager->TryGet<Data>(Data::SAVE_KEY);
        }
        if (!_data) {
            _data = std::make_shared<Data>();
            Engine::Log::Guarded([this] { _progressManager->Set(Data::SAVE_KEY, _data); });
        }
        return *_data;
    }
    Data* operator->() const { return &**this; }

    void Save() const {
        Engine::Log::Guarded([this] { _progressManager->Save(Data::SAVE_KEY); });
    }
    void SaveMended(const std::string& problem) const {
        Engine::Log::Guarded([&] { _progressManager->SaveMended(Data::SAVE_KEY, problem); });
    }

private:
    Dependency* _progressManager = nullptr;
    mutable std::shared_ptr<Data> _data;
};
