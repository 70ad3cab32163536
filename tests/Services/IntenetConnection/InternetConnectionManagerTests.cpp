/*
 * Checks when the connection monitor polls its addresses, how it judges the answers and what it
 * announces. The addresses come from a JSON asset that must be written before the monitor starts.
 * Most tests use a fake HTTP client and advance the frames themselves. The last one sends real
 * requests to a loopback server, to show that waiting for an answer does not hold up the frames.
 */
#include "Desktop/CurlHttpClient.h"
#include "Services/IntenetConnection/InternetConnectionManager.h"
#include "Support/LoopbackServer.h"
#include "Support/TestWorld.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace std::chrono_literals;
using testing::ElementsAre;
using Trelvik::IntenetConnection::InternetConnectionManager;

namespace {

std::string ProbeOf(const std::vector<std::string>& addresses) {
    Json list = Json::Array();
    for (const std::string& address : addresses) {
        list.Append(address);
    }
    return R"({"class": "ConnectionProbe", "addresses": )" + list.ToString() + "}";
}

// Works on the current container, so a test world or an application must exist first. The probe
// asset is read in here, which is why a bad one makes this function throw.
InternetConnectionManager& StartMonitor() {
    Container::Current().BindSingle<InternetConnectionManager>();
    Container::Current().Start();
    return Container::Current().Resolve<InternetConnectionManager>();
}

// The monitor's Initialize is deliberately not called, so the polls come from the frames alone.
TEST(InternetConnectionManager, PollsEveryFiveSecondsOfGameTimeEvenBeforeItsStartUpStep) {
    Testing::TestWorld world;
    world.WriteAsset("ConnectionProbe.json", ProbeOf({"probe"}));
    StartMonitor();

    // The polls are the running total after the frame, not those made in it.
    struct Frame {
        float seconds, timeScale;
        std::size_t polls;
    };
    // Exactly 5 s do not suffice, but 5.5 s do. A frame of 60 s at time scale 0 adds nothing, and
    // one of 11 s brings a single poll with none to catch up in the frame after it.
    for (const auto& [seconds, timeScale, polls] :
         {Frame{5, 1, 0}, {0.5f, 1, 1}, {4.5f, 1, 1}, {60, 0, 1}, {1, 1, 2}, {11, 1, 3}, {1, 1, 3}}) {
        world.SetFrameTime(seconds);
        world.SetTimeScale(timeScale);
        world.Step();
        EXPECT_EQ(world.Host().http.requestedUrls.size(), polls);
    }
}

TEST(InternetConnectionManager, OneAnswerIsEnoughAndOnlyChangesAreAnnounced) {
    Testing::TestWorld world;
    world.WriteAsset("ConnectionProbe.json", ProbeOf({"a", "b"}));
    std::string answering;
    world.Host().http.respond = [&](const std::string& url) {
        return url == answering ? HttpResponse{.status = 200} : HttpResponse{.error = url + " is down"};
    };
    InternetConnectionManager& monitor = StartMonitor();
    std::vector<bool> changes;
    // Reads the state inside the event, so the state has to be updated before the event is raised.
    AddListener(monitor.ConnectionStateChanged(), [&] { changes.push_back(monitor.IsConnected()); });

    monitor.Initialize();
    world.RunFor(1);
    // The first poll comes with Initialize and not after 5 s. Each address that fails is logged.
    EXPECT_THAT(world.Log().TakeErrors(), ElementsAre("Error : a is down", "Error : b is down"));
    for (const char* next : {"a", "b", "", ""}) {
        answering = next;
        world.RunFor(5);
        EXPECT_EQ(monitor.IsConnected(), !answering.empty());
    }
    // The first failure is not a change, as the monitor starts out unconnected, and moving from a
    // to b keeps the connection. Only the restoring and the loss are announced.
    EXPECT_THAT(changes, ElementsAre(true, false));
    EXPECT_THAT(world.Log().Messages(LogType::Log),
                ElementsAre("Internet connection restored", "Internet connection lost"));
}

/// As many loopback addresses as a probe may name, none of which answers.
std::vector<std::string> LongestProbe() {
    std::vector<std::string> addresses;
    for (int i = 0; i < 16; ++i) {
        addresses.push_back(fmt::format("http://127.0.0.{}/", i + 1));
    }
    return addresses;
}

TEST(InternetConnectionManager, AsksAFewAddressesAtATimeAndRefusesALongList) {
    Testing::TestWorld world;
    std::vector<std::string> addresses = LongestProbe();
    world.WriteAsset("ConnectionProbe.json", ProbeOf(addresses));
    bool isAnswering = false;
    world.Host().http.respond = [&](const std::string&) {
        // An empty optional leaves the request pending. The answer is wrapped so that both
        // branches have the same type.
        return isAnswering ? std::optional(HttpResponse{.error = "down"}) : std::nullopt;
    };
    InternetConnectionManager& monitor = StartMonitor();
    monitor.Initialize();
    world.Step(10);
    // Ten frames pass, yet only four of the sixteen requests go out, because the next ones wait
    // for a free place.
    EXPECT_EQ(world.Host().http.requestedUrls.size(), 4);
    isAnswering = true;
    world.Step(10);
    // Once answers come, the remaining addresses follow in the order of the list, each asked once.
    EXPECT_EQ(world.Host().http.requestedUrls, addresses);
    EXPECT_EQ(world.Log().TakeErrors().size(), addresses.size());

    // One address more than the limit of 16, so the restarted world refuses the probe at start-up.
    addresses.emplace_back("http://127.0.0.17/");
    world.Restart();
    world.WriteAsset("ConnectionProbe.json", ProbeOf(addresses));
    EXPECT_THAT(StartMonitor, testing::ThrowsMessage<DataException>(testing::HasSubstr(
                                  "ConnectionProbe.json: addresses: a probe asks at most 16 addresses, not 17")));
}

TEST(InternetConnectionManager, APollThatOutlastsTheTimeBetweenTwoKeepsTheNextWaiting) {
    Testing::TestWorld world;
    std::vector<std::string> addresses = LongestProbe();
    world.WriteAsset("ConnectionProbe.json", ProbeOf(addresses));
    // No address answers, so each request waits for its time-out, and a poll of all of them lasts 20 s.
    int waiting = 0;
    // Called again in each frame for each pending request, so the counter, reset before every
    // step, gives the number of requests open in that frame.
    world.Host().http.respond = [&](const std::string&) -> std::optional<HttpResponse> {
        ++waiting;
        return std::nullopt;
    };
    InternetConnectionManager& monitor = StartMonitor();
    monitor.Initialize();
    int mostWaiting = 0;
    // Must outlast the first poll, which takes 16 / 4 = 4 rounds of 5 s, so that a second one can
    // follow.
    for (int frame = 0; frame < 60 * 45; ++frame) {
        waiting = 0;
        world.Step();
        mostWaiting = std::max(mostWaiting, waiting);
    }
    // Two overlapping polls would have had more than four requests open at once.
    EXPECT_EQ(mostWaiting, 4);
    EXPECT_GT(world.Host().http.requestedUrls.size(), addresses.size()) << "A second poll followed the first";
}

TEST(InternetConnectionManager, JudgesRealAnswersWhileTheFramesRunOn) {
    struct Case {
        std::string address;
        bool connected;
        // For the silent server at least 50 frames must run during the wait, which a blocking
        // request would prevent.
        int leastFrames;
        /// A server that never answers is given up on after five seconds, not sooner, and one that never stops
        /// sending as soon as its answer is longer than a probe needs.
        std::chrono::milliseconds leastWait, mostWait;
    };
    const Testing::LoopbackServer server;
    for (const auto& [address, connected, leastFrames, leastWait, mostWait] :
         {Case{server.Url("/status/200"), true, 1, 0ms, 4s},
          {server.Url("/status/404"), false, 1, 0ms, 4s},
          {"http://127.0.0.1:1/", false, 1, 0ms, 4s},
          {server.Url("/endless"), false, 1, 0ms, 4s},
          {server.Url("/silent"), false, 50, 4900ms, 60s}}) {
        Testing::CapturedLog log;
        // Only the HTTP client is real here; the rest of the host is faked.
        Testing::FakeHost fake;
        Desktop::CurlHttpClient http;
        const Testing::TemporaryFolder folder;
        folder.Write("ConnectionProbe.json", ProbeOf({address}));
        Application application({.assetFolders = {folder.Path()}, .dataFolder = folder.Path()},
                                {fake.machine, http, fake.sound, fake.disk});
        InternetConnectionManager& monitor = StartMonitor();
        // Taken before Initialize, which sends the first request, so the measured time covers the
        // whole wait.
        const auto start = std::chrono::steady_clock::now();
        monitor.Initialize();

        int frames = 0;
        // Ends with the first verdict, either a connection or a logged error. The frame limit
        // keeps a request that never finishes from hanging the test.
        for (; frames < 10'000 && !monitor.IsConnected() && log.Count("Error : ") == 0; ++frames) {
            std::this_thread::sleep_for(5ms);
            application.RunFrame(0);
        }
        EXPECT_EQ(monitor.IsConnected(), connected) << address;
        EXPECT_EQ(log.Count("Error : "), connected ? 0 : 1) << address;
        EXPECT_GE(frames, leastFrames) << address;
        EXPECT_GE(std::chrono::steady_clock::now() - start, leastWait) << address;
        EXPECT_LT(std::chrono::steady_clock::now() - start, mostWait) << address;
    }
}

} // namespace
