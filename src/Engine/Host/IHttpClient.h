#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

namespace Engine {

struct HttpResponse {
    /// 0 if no answer came.
    int status = 0;
    std::string body;
    /// Why the request failed: no connection, a time-out, a broken transfer, an answer longer than its limit or a
    /// status of 400 or above.
    std::string error;

    bool IsSuccess() const { return error.empty(); }
};

/// Fetches web addresses without ever blocking a frame.
class IHttpClient {
public:
    using Completion = std::function<void(HttpResponse)>;

    virtual ~IHttpClient() = default;

    /// Starts a request. Its completion is called once, by a later `Poll`, unless the client ends first. An answer
    /// whose headers and body together come to more than `mostBytes` is not read on, and fails the request.
    virtual void Get(const std::string& url, std::chrono::milliseconds timeout, std::size_t mostBytes,
                     Completion completion) = 0;

    /// Calls the completions of the requests that have ended.
    virtual void Poll() = 0;
};

} // namespace Engine
