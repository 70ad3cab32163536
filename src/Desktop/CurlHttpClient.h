#pragma once

#include "Engine/Host/IHttpClient.h"

#include <atomic>
#include <future>
#include <list>

namespace Desktop {

/// HTTP and verified HTTPS on libcurl. Each request has a thread, since a name look-up or a handshake outlasts a frame.
class CurlHttpClient final : public Engine::IHttpClient {
public:
    /// Abandons the requests that are still under way.
    ~CurlHttpClient() override;

    void Get(const std::string& url, std::chrono::milliseconds timeout, std::size_t mostBytes,
             Completion completion) override;
    void Poll() override;

private:
    struct Request {
        std::future<Engine::HttpResponse> response;
        Completion completion;
    };

    std::atomic<bool> _abandoned = false;
    std::list<Request> _requests;
};

} // namespace Desktop
