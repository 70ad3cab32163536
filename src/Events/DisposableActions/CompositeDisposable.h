#pragma once

#include "Engine/Core/IDisposable.h"

#include <memory>
#include <vector>

namespace Trelvik::DisposableActions {

/// Something that collects disposables.
class IGroupedDisposable {
public:
    virtual ~IGroupedDisposable() = default;
    virtual void Add(std::shared_ptr<Engine::IDisposable> disposable) = 0;
};

/// The subscriptions of one owner, which it ends together in its teardown. It can be filled again afterwards.
class CompositeDisposable final : public IGroupedDisposable, public Engine::IDisposable {
public:
    void Add(std::shared_ptr<Engine::IDisposable> disposable) override;

    /// Disposes the elements in the order they were added. If one throws, all of them stay in the group.
    void Dispose() override;

private:
    std::vector<std::shared_ptr<Engine::IDisposable>> _list;
};

} // namespace Trelvik::DisposableActions
