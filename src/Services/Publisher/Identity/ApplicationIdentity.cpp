#include "Services/Publisher/Identity/ApplicationIdentity.h"

#include "Engine/Core/RunState.h"
#include "Services/Publisher/Identity/IdentitySources.h"
#include "Services/Publisher/Tasks.h"

namespace Ostrel::Application::Identity::ApplicationIdentity {
namespace {

struct State {
    PlatformIdentity identity;
    RegularIdentity fallback;
    Engine::Signal<const IdentityResult&> completed;
};

Engine::Task<IdentityResult> RetrieveAsync(Options options) {
    State& state = Engine::RunState<State>();
    const std::int64_t attempts = std::int64_t(std::max(options.RetryAttempts, 0)) + 1;
    std::string failures;
    for (std::int64_t attempt = 1; attempt <= attempts; ++attempt) {
        const IdentityResult result = co_await state.identity.RequestAsync(options.Token, options.Timeout);
        if (result.IsSuccess()) {
            Log(result.Result());
            co_return result;
        }
        failures += fmt::format("\n({}) {}", attempt, result.Message().value_or(""));
        if (attempt < attempts) {
            const Common::Timer pause(options.RetryInterval);
            co_await Common::Async::Tasks::WaitWhile([pause] { return pause.IsWorking(); });
        }
    }

    Log(fmt::format("Failed to request application identity after {} attempts:\n{}\n[{}] was requested as fallback",
                    attempts, failures, Engine::TypeOf(state.fallback).Name()));
    co_return co_await state.fallback.RequestAsync(options.Token, options.Timeout);
}

} // namespace

Engine::Task<IdentityResult> RequestAsync(Options options) {
    const IdentityResult result = co_await RetrieveAsync(options);
    Completed().Invoke(result);
    co_return result;
}

Engine::Signal<const IdentityResult&>& Completed() {
    return Engine::RunState<State>().completed;
}

void Log(std::string_view message) {
    Engine::Log::Info("[ApplicationIdentity]: {}", message);
}

void PrintVersion() {
    Log("v." + Version.ToString());
}

} // namespace Ostrel::Application::Identity::ApplicationIdentity
