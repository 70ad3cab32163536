#include "Services/Publisher/Identity/IdentitySources.h"

#include "Engine/Application.h"
#include "Engine/Core/Exceptions.h"
#include "Services/Publisher/Identity/AndroidIdentity.h"

using namespace Engine;

namespace Ostrel::Application::Identity {

Task<IdentityResult> PlatformIdentity::RequestAsync(CancellationToken token, Common::TimeSpan timeout) {
    _source.Cancel();
    _source = CancellationTokenSource(std::vector{token});

    std::string message;
    try {
        co_return co_await _identity->RequestAsync(_source.Token(), timeout);
    } catch (const TaskCanceledException&) {
        message = "TaskCanceledException";
    } catch (const OperationCanceledException&) {
        message = "OperationCanceledException";
    } catch (const std::exception& error) {
        message = fmt::format("Unexpected exception: {}: {}", TypeOf(error).FullName(), error.what());
    }
    co_return IdentityResult("", false, message);
}

std::unique_ptr<IApplicationIdentity> PlatformIdentity::Create() {
    return std::make_unique<AndroidIdentity>();
}

Task<IdentityResult> RegularIdentity::RequestAsync(CancellationToken /*token*/, Common::TimeSpan /*timeout*/) {
    co_return IdentityResult(Engine::Application::Current().Machine().DeviceIdentifier());
}

} // namespace Ostrel::Application::Identity
