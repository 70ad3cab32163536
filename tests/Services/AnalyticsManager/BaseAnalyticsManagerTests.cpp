/*
 * Drives the analytics manager through two adapters that write down what they receive. The
 * adapters are bound to the test world's container, the manager is created from it, and each
 * report then lands in one vector shared by both adapters. The order of that vector therefore
 * shows the order of delivery across adapters as well as the content. A second test checks the
 * text that is logged for an event.
 */
#include "Engine/Core/Fields.h"
#include "Services/AnalyticsManager/BaseAnalyticsManager.h"
#include "Support/TestWorld.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Trelvik::AnalyticsManager;
using Adapters::IAnalyticsAdapter;
using testing::ElementsAre;

namespace {

// Keeps a reference to the caller's vector, which must outlive the adapter.
struct NotingAdapter : IAnalyticsAdapter {
    explicit NotingAdapter(std::vector<std::string>& received) : received(received) {}

    // The reports below are expected to arrive in spite of this answer, so delivery does not
    // depend on it.
    bool IsInitialized() const override { return false; }
    void ReportEvent(Text name, const Parameters& parameters) override {
        // The note is taken before the throw, so a refused event still shows which adapter was
        // asked.
        received.push_back(fmt::format("{} {} {}", TypeOf(*this).Name(), name, parameters.ToString()));
        if (name == "bad") {
            throw IOException("refused");
        }
    }
    void SendAdRevenue(Text platform, double revenue, Text network, Text unit, Text place, Text type) override {
        received.push_back(
            fmt::format("{} {} {} {} {} {} {}", TypeOf(*this).Name(), platform, revenue, network, unit, place, type));
    }

    std::vector<std::string>& received;
};

struct North final : NotingAdapter {
    using NotingAdapter::NotingAdapter;
};
struct South final : NotingAdapter {
    using NotingAdapter::NotingAdapter;
};

struct VersionedAnalytics final : BaseAnalyticsManager {
    void AddGeneralParameters(Parameters& parameters) override { parameters.Set("v", 2); }
};

REGISTER_TYPE(North, IAnalyticsAdapter);
REGISTER_TYPE(South, IAnalyticsAdapter);
REGISTER_TYPE(VersionedAnalytics, BaseAnalyticsManager);

TEST(BaseAnalyticsManager, SendsToEveryAdapterOrToTheListedClassesUntilOneFails) {
    Testing::TestWorld world;
    std::vector<std::string> received;
    // South is bound before North, so the expected order is that of binding and not of names.
    world.GetContainer().BindInstance(std::make_shared<South>(received));
    world.GetContainer().BindInstance(std::make_shared<North>(received));
    const auto analytics = world.GetContainer().Create<VersionedAnalytics>();

    analytics->ReportEvent("all", Json::Parse(R"({"z": 1})"));
    // Listed classes match exactly. NotingAdapter is the base of both adapters yet selects
    // neither, so North alone hears this event.
    analytics->ReportEvent("some", Json::Object(), {&TypeOf<NotingAdapter>(), &TypeOf<North>()});
    analytics->ReportAdRevenue("id", -1, "net", "unit", "place", "type", {&TypeOf<North>()});
    // South is asked first and throws, the exception reaches the caller, and North never hears of
    // "bad".
    EXPECT_THROW(analytics->ReportEvent("bad", Json::Object()), IOException);
    EXPECT_THAT(received,
                ElementsAre(R"(South all {"z":1,"v":2})", R"(North all {"z":1,"v":2})", R"(North some {"v":2})",
                            "North id -1 net unit place type", R"(South bad {"v":2})"));

    // Two adapters of different classes were accepted above; a second North makes the creation
    // itself fail.
    world.GetContainer().BindInstance(std::make_shared<North>(received));
    EXPECT_THROW(world.GetContainer().Create<VersionedAnalytics>(), DuplicateKeyException);
}

TEST(BaseAnalyticsManager, LogsAnEventReadably) {
    Testing::CapturedLog log;
    BaseAnalyticsManager::Log("win", Json::Parse(R"({"level": 3})"), {&TypeOf<North>()});
    EXPECT_THAT(
        log.Messages(LogType::Log),
        ElementsAre("Report event \"win\"\nwith parameters (1):\n{\n  \"level\": 3\n}\nto:\n[\n  \"North\"\n]"));
}

} // namespace
