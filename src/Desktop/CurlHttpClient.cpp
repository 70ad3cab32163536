/*
 * Fetches web addresses on threads of their own and hands the answers back on the thread that
 * calls Poll. Fetch sets up one transfer, Perform drives it, and the callbacks count headers and
 * body against one common limit. The list of requests has no lock, so Get and Poll belong on the
 * same thread. The workers share just the abandon flag with the client.
 */
#include "Desktop/CurlHttpClient.h"

#include "Engine/Core/Log.h"

#include <curl/curl.h>

#include <array>
#include <memory>

using Engine::HttpResponse;

namespace Desktop {
namespace {

constexpr int FIRST_ERROR_STATUS = 400;
constexpr long MAX_REDIRECTIONS = 10;

/// The longest that an abandoned request keeps the program from ending.
constexpr int ABANDON_CHECK_MILLISECONDS = 50;

/// What has come of an answer, counted against its limit so that a server that sends without end costs no more.
struct Received {
    std::string body;
    std::size_t bytes = 0;
    std::size_t mostBytes;
    bool isTooLong = false;

    /// False once the answer has grown past its limit, which ends the transfer.
    bool Count(std::size_t size) {
        // Subtracting avoids an overflow, and the count never exceeds the limit, so the difference
        // cannot wrap. With a limit of 100 and 90 counted, 10 more fit and 11 do not. Once too
        // long, an answer stays so.
        isTooLong = isTooLong || size > mostBytes - bytes;
        bytes += isTooLong ? 0 : size;
        return !isTooLong;
    }
};

/// Returning less than it was handed stops libcurl.
std::size_t OnHeader(char* /*data*/, std::size_t /*itemSize*/, std::size_t size, void* received) {
    // The item size is always 1 in libcurl's callbacks, so the count alone is the number of bytes.
    return static_cast<Received*>(received)->Count(size) ? size : 0;
}

std::size_t OnBody(char* data, std::size_t /*itemSize*/, std::size_t size, void* received) {
    auto& answer = *static_cast<Received*>(received);
    if (!answer.Count(size)) {
        return 0;
    }
    answer.body.append(data, size);
    return size;
}

CURLcode Perform(CURL* transfer, const std::atomic<bool>& abandoned) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver(curl_multi_init(), curl_multi_cleanup);
    curl_multi_add_handle(driver.get(), transfer);

    int running = 0;
    while (curl_multi_perform(driver.get(), &running) == CURLM_OK && running > 0 && !abandoned) {
        // Waits for traffic, but at most this long before the flag is looked at again.
        curl_multi_poll(driver.get(), nullptr, 0, ABANDON_CHECK_MILLISECONDS, nullptr);
    }

    int queued = 0;
    // There is no message if the loop ended with the transfer still under way, which then counts
    // as aborted. The code is copied out first, because the message does not survive the handle's
    // removal.
    const CURLMsg* const outcome = curl_multi_info_read(driver.get(), &queued);
    const CURLcode code = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(driver.get(), transfer);
    return code;
}

HttpResponse Fetch(const std::string& url, std::chrono::milliseconds timeout, std::size_t mostBytes,
                   const std::atomic<bool>& abandoned) {
    // The transfer keeps pointers to these two, so they are declared before it and outlive it.
    Received received{.mostBytes = mostBytes};
    std::array<char, CURL_ERROR_SIZE> reason{};

    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), curl_easy_cleanup);
    curl_easy_setopt(transfer.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer.get(), CURLOPT_TIMEOUT_MS, long(timeout.count()));
    curl_easy_setopt(transfer.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer.get(), CURLOPT_MAXREDIRS, MAX_REDIRECTIONS);
    curl_easy_setopt(transfer.get(), CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(transfer.get(), CURLOPT_HEADERDATA, &received);
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEDATA, &received);
    curl_easy_setopt(transfer.get(), CURLOPT_ERRORBUFFER, reason.data());
    // Keeps libcurl from using signals for its timeouts, which does not work with several threads.
    curl_easy_setopt(transfer.get(), CURLOPT_NOSIGNAL, 1L);
    // Otherwise a name look-up that hangs is waited for, however long ago the time ran out.
    curl_easy_setopt(transfer.get(), CURLOPT_QUICK_EXIT, 1L);

    const CURLcode code = Perform(transfer.get(), abandoned);
    long status = 0;
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response{.status = int(status), .body = std::move(received.body)};
    // Tested first, since going over the limit also makes the transfer fail, with a less telling
    // write error. The status stays 0 if no answer came.
    if (received.isTooLong) {
        response.error = fmt::format("The answer is longer than {} bytes", mostBytes);
    } else if (code != CURLE_OK) {
        response.error = reason[0] ? reason.data() : curl_easy_strerror(code);
    } else if (status >= FIRST_ERROR_STATUS) {
        response.error = fmt::format("HTTP status {}", status);
    }
    return response;
}

} // namespace

CurlHttpClient::~CurlHttpClient() {
    // The list of requests is destroyed next, and each future from std::async waits there for its
    // thread. The flag is declared before the list, so it still exists while the threads read it.
    // The completions of these requests are not called.
    _abandoned = true;
}

void CurlHttpClient::Get(const std::string& url, std::chrono::milliseconds timeout, std::size_t mostBytes,
                         Completion completion) {
    _requests.push_back(
        {std::async(std::launch::async, Fetch, url, timeout, mostBytes, std::cref(_abandoned)), std::move(completion)});
}

void CurlHttpClient::Poll() {
    // Set apart first, because a completion may start another request.
    std::list<Request> ended;
    for (auto next = _requests.begin(); next != _requests.end();) {
        // Moves on before the splice, which takes the request's node into the other list.
        const auto request = next++;
        if (request->response.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            ended.splice(ended.end(), _requests, request);
        }
    }
    for (Request& request : ended) {
        // Taking the response rethrows whatever Fetch threw, so it happens inside the guard.
        Engine::Log::Guarded([&] { request.completion(request.response.get()); });
    }
}

} // namespace Desktop
