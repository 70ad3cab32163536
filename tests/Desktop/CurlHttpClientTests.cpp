#include "Desktop/CurlHttpClient.h"
#include "Support/Folders.h"
#include "Support/LoopbackServer.h"

#include <gmock/gmock.h>

#include <optional>

using namespace std::chrono_literals;
using Desktop::CurlHttpClient;
using Engine::HttpResponse;
using Testing::LoopbackServer;

namespace {

HttpResponse Fetch(CurlHttpClient& client, const std::string& url, std::chrono::milliseconds timeout = 60s) {
    std::optional<HttpResponse> response;
    client.Get(url, timeout, [&response, caller = std::this_thread::get_id()](HttpResponse answer) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        response = std::move(answer);
    });
    while (!response) {
        std::this_thread::sleep_for(1ms);
        client.Poll();
    }
    return *response;
}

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
    folder.Write("page", "text");
    CurlHttpClient client;
    for (const std::string& url : {server.Url("/silent"), std::string("http://127.0.0.1:1/"), std::string(),
                                   "file://" + (folder.Path() / "page").string()}) {
        const HttpResponse response = Fetch(client, url, 200ms);
        EXPECT_FALSE(response.IsSuccess()) << url;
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
    client.Get(server.Url("/silent"), 24h, [](const HttpResponse&) { ADD_FAILURE() << "An abandoned request ended"; });
    EXPECT_TRUE(Fetch(client, server.Url("/status/200")).IsSuccess());
}

} // namespace
