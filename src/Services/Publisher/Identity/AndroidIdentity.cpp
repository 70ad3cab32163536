#include "Services/Publisher/Identity/AndroidIdentity.h"

#include "Engine/Injection/Container.h"
#include "Services/Publisher/Tasks.h"
#include "Services/Publisher/Utf8.h"

#include <algorithm>
#include <mutex>

using namespace Engine;

namespace Ostrel::Application::Identity {
namespace {

IdentityResult Failure(std::string message) {
    return IdentityResult("", false, std::move(message));
}

} // namespace

/// Carries the provider's answer from its thread to the main thread.
class AndroidIdentity::Mailbox {
public:
    void Clear() { Put(Failure("")); }
    void OnSuccess(const std::string& id) {
        Put(IsValid(id) ? IdentityResult(id) : IdentityResult(id, false, "[" + id + "] is invalid"));
    }
    /// An empty error text leaves the mailbox empty.
    void OnFail(const std::optional<std::string>& error) { Put(Failure(error.value_or("Null"))); }

    IdentityResult Read() const {
        const std::scoped_lock lock(_mutex);
        return _answer;
    }

    bool IsEmpty() const {
        const IdentityResult answer = Read();
        return answer.Result().empty() && answer.Message() == "";
    }

private:
    void Put(const IdentityResult& answer) {
        const std::scoped_lock lock(_mutex);
        _answer = answer;
    }

    mutable std::mutex _mutex;
    IdentityResult _answer = Failure("");
};

/// What the provider calls. It may outlive the application, and then drops the answer.
class AndroidIdentity::AppSetIdCallback final : public Sdk::JavaProxy {
public:
    static constexpr std::string_view ProxyInterfaceName =
        "com.ostrel.application.identity.provider.AppIdProviderCallback";

    explicit AppSetIdCallback(std::weak_ptr<Mailbox> mailbox) : _mailbox(std::move(mailbox)) {}

    std::string_view InterfaceName() const override { return ProxyInterfaceName; }

    void Invoke(std::string_view method, std::optional<std::string> argument) override {
        const std::shared_ptr<Mailbox> mailbox = _mailbox.lock();
        if (mailbox && method == "onSuccess") {
            mailbox->OnSuccess(argument.value_or(""));
        } else if (mailbox && method == "onError") {
            mailbox->OnFail(argument);
        }
    }

private:
    std::weak_ptr<Mailbox> _mailbox;
};

AndroidIdentity::AndroidIdentity() : _result(std::make_shared<Mailbox>()) {}

Task<IdentityResult> AndroidIdentity::RequestAsync(CancellationToken token, Common::TimeSpan timeout) {
    if (!_class) {
        OpenProvider();
    }
    _result->Clear();
    _class->CallStatic(AppIdMethodName, {_context, std::make_shared<AppSetIdCallback>(_result)});

    const auto [timedOut, cancelled] =
        co_await Common::Async::Tasks::WaitWhileOrTimeout([this] { return _result->IsEmpty(); }, timeout, token);
    // These two stay out of the mailbox, where they would also fail the request that has replaced this one.
    if (timedOut) {
        co_return Failure(fmt::format("Timeout ({}s)", Common::ToString(timeout)));
    }
    co_return cancelled ? Failure("Operation cancelled") : _result->Read();
}

bool AndroidIdentity::IsValid(std::string_view id) {
    constexpr std::u32string_view FILLER = U"0-\u2010\u2011\u2012\u2013\u2014\u2015";
    return std::ranges::any_of(Common::Utf8::Decode(id), [&](char32_t character) {
        return std::ranges::count(FILLER, character) + std::ranges::count(Common::Utf8::WHITE_SPACE, character) == 0;
    });
}

void AndroidIdentity::OpenProvider() {
    auto& bridge = Container::Current().Resolve<Sdk::IJavaBridge>();
    _context = bridge.OpenClass(PlayerClassName)->GetStatic(CurrentActivityName);
    _class = bridge.OpenClass(ProviderClassName);
}

} // namespace Ostrel::Application::Identity
