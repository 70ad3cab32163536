/*
 * Collects shared disposables and disposes them together.
 */
#include "Events/DisposableActions/CompositeDisposable.h"

namespace Trelvik::DisposableActions {

void CompositeDisposable::Add(std::shared_ptr<Engine::IDisposable> disposable) {
    _list.push_back(std::move(disposable));
}

void CompositeDisposable::Dispose() {
    // The copy keeps the iteration valid if an element changes the group meanwhile.
    for (const auto& element : std::vector(_list)) {
        element->Dispose();
    }
    _list.clear();
}

} // namespace Trelvik::DisposableActions
