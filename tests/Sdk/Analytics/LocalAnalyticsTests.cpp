#include "Sdk/Analytics/LocalAnalytics.h"
#include "Support/FullDisk.h"
#include "Support/TestWorld.h"

#include <gmock/gmock.h>

#include <sstream>

using namespace Engine;
using namespace std::chrono_literals;
using Sdk::EventJournal;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr const char* JOURNAL = "Analytics/events.jsonl";

struct LocalAnalyticsTest : testing::Test {
    LocalAnalyticsTest() {
        world.GetContainer().BindSingle<EventJournal>();
        world.GetContainer().BindSingle<Sdk::LocalAnalytics>();
        sdk = &world.GetContainer().Resolve<Sdk::IAnalyticsSdk>();
        sdk->Activate({.sessionTimeoutSeconds = 300});
    }

    /// The names of the events in a file.
    std::vector<std::string> Written(const char* file = JOURNAL) const {
        std::vector<std::string> names;
        std::istringstream lines(world.Data().Contains(file) ? world.Data().Read(file) : "");
        for (std::string line; std::getline(lines, line);) {
            names.push_back(Json::Parse(line).Find("name")->Text());
        }
        return names;
    }

    Testing::TestWorld world;
    Sdk::IAnalyticsSdk* sdk;
};

TEST_F(LocalAnalyticsTest, WritesItsBufferWhenAskedWhenFullOnPauseAndOnQuit) {
    const auto fill = [&] {
        for (int i = 1; i < EventJournal::MAX_BUFFERED_EVENTS; ++i) {
            sdk->ReportEvent("filler", "{}");
        }
    };
    for (const auto& flush : std::vector<std::function<void()>>{
             [&] { sdk->SendEventsBuffer(); }, fill, [&] { world.App().SetPaused(true); }, [&] { world.Quit(); }}) {
        sdk->ReportEvent("buffered", R"({"text": "two\nlines"})");
        const std::size_t before = Written().size();
        flush();
        EXPECT_EQ(Written().at(before), "buffered");
    }
}

TEST_F(LocalAnalyticsTest, KeepsTheNewestEventsWithinItsBound) {
    const std::string parameters = R"({"text": ")" + std::string(10'000, 'x') + "\"}";
    for (int i = 0; i < 350; ++i) {
        sdk->ReportEvent(std::to_string(i), parameters);
    }
    world.Quit();

    for (const auto& file : std::filesystem::directory_iterator(world.Data().Path() / "Analytics")) {
        EXPECT_LE(file.file_size(), EventJournal::MAX_FILE_BYTES);
    }
    EXPECT_EQ(Written().back(), "349");
    EXPECT_EQ(std::stoi(Written("Analytics/events.old.jsonl").back()) + 1, std::stoi(Written().front()));
}

TEST_F(LocalAnalyticsTest, ALineThatAKillCutShortSpoilsNoOther) {
    world.Data().Write(JOURNAL, R"({"name":"cu)");
    sdk->ReportEvent("whole", "{}");
    sdk->SendEventsBuffer();
    EXPECT_EQ(world.Data().Read(JOURNAL), "{\"name\":\"cu\n{\"name\":\"whole\",\"parameters\":{}}\n");
}

TEST_F(LocalAnalyticsTest, AJournalThatCannotBeWrittenCostsOnlyAWarning) {
    const Testing::FullDisk full;
    sdk->ReportEvent("lost", "{}");
    sdk->SendEventsBuffer();
    EXPECT_EQ(world.Log().Messages(LogType::Warning).size(), 1);
}

TEST_F(LocalAnalyticsTest, WhatStandsInTheFoldersPlaceIsSetAsideAndTheEventsAreWritten) {
    world.Data().Write("Analytics", "not a folder");
    sdk->ReportEvent("kept", "{}");
    sdk->SendEventsBuffer();
    EXPECT_THAT(world.Log().TakeErrors(), ElementsAre(HasSubstr("kept as Analytics.damaged")));
    EXPECT_EQ(world.Data().Read("Analytics.damaged"), "not a folder");
    EXPECT_EQ(Written().back(), "kept");
}

TEST_F(LocalAnalyticsTest, OnlyALongPauseBeginsANewSession) {
    sdk->ResumeSession();
    for (const auto pause : {300s, 301s}) {
        sdk->ReportEvent("played", "{}");
        sdk->PauseSession();
        world.Host().machine.now += pause;
        sdk->ResumeSession();
    }
    sdk->Activate({.dataSending = false});
    sdk->ReportEvent("private", "{}");
    world.Quit();
    EXPECT_THAT(Written(), ElementsAre("session_start", "played", "played", "session_start"));
}

} // namespace
