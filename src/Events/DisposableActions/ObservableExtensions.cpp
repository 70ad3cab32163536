#include "Events/DisposableActions/ObservableExtensions.h"

#include "Engine/Tasks/Waits.h"

namespace Trelvik::DisposableActions {
namespace {

/// Runs up to its first wait before it returns, and needs the event only until then.
Engine::Task<> WaitForInvocation(IObservable<>* observable) {
    const auto invoked = std::make_shared<bool>(false);
    const auto observer = AddListener(*observable, [invoked] { *invoked = true; });
    co_await Engine::WaitUntil([invoked] { return *invoked; });
    observer->Dispose();
}

} // namespace

void ObservableExtensions::AddTo(std::shared_ptr<Engine::IDisposable> disposable, IGroupedDisposable& group) {
    group.Add(std::move(disposable));
}

Engine::Task<> ObservableExtensions::AsTask(IObservable<>& observable) {
    return WaitForInvocation(&observable);
}

} // namespace Trelvik::DisposableActions
