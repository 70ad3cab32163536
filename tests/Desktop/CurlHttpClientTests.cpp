/*
 * Runs the HTTP client against a server on this machine and checks what it reports for whole,
 * broken, hanging and oversized answers. The client hands over its answers through a callback, and
 * `Fetch` turns that into a plain call by polling until the callback has run. Each test declares
 * the server before the client, so the client is destroyed first.
 */
#include "Desktop/CurlHttpClient.h"
#include "Support/Folders.h"
#include "Support/LoopbackServer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstring>
#include <limits>
#include <optional>

using namespace std::chrono_literals;
using Desktop::CurlHttpClient;
using Engine::HttpResponse;
using Testing::LoopbackServer;

namespace {

constexpr std::size_t ANY_SIZE = std::numeric_limits<std::size_t>::max();

// Has no time limit of its own: it relies on the client to answer each request in the end, be it
// with a failure, and would otherwise loop for good. Staying until then also keeps `response`
// alive for the callback that refers to it.
HttpResponse Fetch(CurlHttpClient& client, const std::string& url, std::chrono::milliseconds timeout = 60s,
                   std::size_t mostBytes = ANY_SIZE) {
    std::optional<HttpResponse> response;
    client.Get(url, timeout, mostBytes, [&response, caller = std::this_thread::get_id()](HttpResponse answer) {
        // The answer has to arrive on the thread that polls, so callers need no locks.
        EXPECT_EQ(std::this_thread::get_id(), caller);
        response = std::move(answer);
    });
    while (!response) {
        std::this_thread::sleep_for(1ms);
        client.Poll();
    }
    return *response;
}

// A redirect is followed, so the status is that of its target. The body is kept on failure too:
// "/cut" has status 200 and delivers "short", yet fails because the answer is not whole.
TEST(CurlHttpClient, SucceedsOnlyOnAWholeAnswerBelow400) {
    struct Case {
        std::string path;
        int status;
        bool success;
        std::string body;
    };
    const LoopbackServer server;
    CurlHttpClient client;
    for (const auto& [path, status, success, body] : {Case{"/status/200", 200, true, "status 200"},
                                                      {"/redirect", 200, true, "status 200"},
                                                      {"/status/399", 399, true, "status 399"},
                                                      {"/status/400", 400, false, "status 400"},
                                                      {"/status/500", 500, false, "status 500"},
                                                      {"/cut", 200, false, "short"}}) {
        const HttpResponse response = Fetch(client, server.Url(path));
        EXPECT_EQ(response.status, status) << path;
        EXPECT_EQ(response.IsSuccess(), success) << path << ": " << response.error;
        EXPECT_EQ(response.body, body) << path;
    }
}

TEST(CurlHttpClient, FailsWhereNoWebServerAnswers) {
    const LoopbackServer server;
    const Testing::TemporaryFolder folder;
    // The page does exist, so a client that read file addresses would succeed here and fail the
    // test.
    folder.Write("page", "text");
    CurlHttpClient client;
    for (const std::string& url : {server.Url("/silent"), std::string("http://127.0.0.1:1/"), std::string(),
                                   "file://" + (folder.Path() / "page").string()}) {
        const HttpResponse response = Fetch(client, url, 200ms);
        EXPECT_FALSE(response.IsSuccess()) << url;
        // Status 0 means that no HTTP answer came, whether through the timeout, a refused
        // connection or an unusable address.
        EXPECT_EQ(response.status, 0) << url;
    }
}

TEST(CurlHttpClient, RefusesAServerWhoseCertificateNobodyVouchesFor) {
    const LoopbackServer server(LoopbackServer::Transport::UntrustedTls);
    CurlHttpClient client;
    const HttpResponse response = Fetch(client, server.Url("/status/200"));
    EXPECT_FALSE(response.IsSuccess());
    EXPECT_THAT(response.error, testing::HasSubstr("certificate"));
    EXPECT_EQ(response.body, "");
}

TEST(CurlHttpClient, ARequestThatHangsHoldsUpNeitherOthersNorTheEnd) {
    const LoopbackServer server;
    CurlHttpClient client;
    // Still pending when the client is destroyed, which must neither wait for the 24 hours nor run
    // the callback.
    client.Get(server.Url("/silent"), 24h, ANY_SIZE,
               [](const HttpResponse&) { ADD_FAILURE() << "An abandoned request ended"; });
    EXPECT_TRUE(Fetch(client, server.Url("/status/200")).IsSuccess());
}

// The limit covers the headers as well as the body. In the third case it is 23 bytes, the length
// of the headers alone; the body "status 200" has 10 and would fit if only bodies were counted.
TEST(CurlHttpClient, StopsReadingAnAnswerAtItsLimitAndFails) {
    struct Case {
        std::string path;
        std::size_t mostBytes;
        bool success;
    };
    constexpr std::size_t LIMIT = 64 * 1024;
    const LoopbackServer server;
    CurlHttpClient client;
    for (const auto& [path, mostBytes, success] : {Case{"/endless", LIMIT, false},
                                                   {"/endless-headers", LIMIT, false},
                                                   {"/status/200", std::strlen("HTTP/1.0 200 Status\r\n\r\n"), false},
                                                   {"/status/200", LIMIT, true}}) {
        const auto start = std::chrono::steady_clock::now();
        const HttpResponse response = Fetch(client, server.Url(path), 30s, mostBytes);
        EXPECT_EQ(response.IsSuccess(), success) << path << ": " << response.error;
        EXPECT_LE(response.body.size(), mostBytes) << path;
        if (!success) {
            EXPECT_EQ(response.error, fmt::format("The answer is longer than {} bytes", mostBytes)) << path;
        }
        // Well under the timeout of 30 seconds, so a client that reads on until the timeout is
        // caught too.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 10s) << path << " was read on past its limit";
    }
}

} // namespace
