#pragma once

#include "Events/DisposableActions/ObservableExtensions.h"

namespace Trelvik::DisposableActions {

/// The program's event, without a payload or with one. `Invoke` notifies the observers that were listed when it
/// began, in the order they were added; an exception from one of them ends the delivery and reaches the caller.
template <class... Payload>
class DisposableAction : public IObservable<Payload...> {
public:
    void AddListener(std::shared_ptr<IObserver<Payload...>> observer) override {
        auto chain = _action ? std::make_shared<Chain>(*_action) : std::make_shared<Chain>();
        chain->push_back(std::move(observer));
        _action = std::move(chain);
    }

    /// Of an observer that was added twice, the later entry goes.
    void RemoveListener(const IObserver<Payload...>& observer) override {
        for (std::size_t i = ListenerCount(); i-- > 0;) {
            if ((*_action)[i].get() == &observer) {
                auto chain = std::make_shared<Chain>(*_action);
                chain->erase(chain->begin() + i);
                _action = chain->empty() ? nullptr : std::move(chain);
                return;
            }
        }
    }

    void Invoke(Payload... payload) override {
        // Holding the chain lets a listener change it, or destroy the event.
        if (const auto chain = _action) {
            for (const auto& observer : *chain) {
                observer->OnNotify(payload...);
            }
        }
    }

    std::size_t ListenerCount() const { return _action ? _action->size() : 0; }

private:
    using Chain = std::vector<std::shared_ptr<IObserver<Payload...>>>;

    std::shared_ptr<const Chain> _action;
};

} // namespace Trelvik::DisposableActions
