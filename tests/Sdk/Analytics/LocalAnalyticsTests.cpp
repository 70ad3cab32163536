/*
 * Checks when analytics events reach the journal on disk, how the journal is bounded, and what a
 * failing disk costs. Events go through the analytics interface into a buffer, and a flush appends
 * them to the journal as one JSON object a line; when the file has no room left, it becomes the
 * old one and a new one begins. The tests read the files back from the world's data folder, by
 * event name or, where a line is cut short, as raw text.
 */
#include "Sdk/Analytics/LocalAnalytics.h"
#include "Support/FullDisk.h"
#include "Support/TestWorld.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cerrno>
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
        // A missing file gives an empty list. Each line must be a whole JSON object with a name,
        // so a file with a cut line has to be compared as text instead.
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
    // One event short of the limit: with "buffered" already waiting, the last filler makes the
    // buffer full, and it is written without being asked.
    const auto fill = [&] {
        for (int i = 1; i < EventJournal::MAX_BUFFERED_EVENTS; ++i) {
            sdk->ReportEvent("filler", "{}");
        }
    };
    // Quit comes last because it ends the run that the other cases still need.
    for (const auto& flush : std::vector<std::function<void()>>{
             [&] { sdk->SendEventsBuffer(); }, fill, [&] { world.App().SetPaused(true); }, [&] { world.Quit(); }}) {
        // The line break in the text must stay escaped, or one event would take two lines of the
        // journal.
        sdk->ReportEvent("buffered", R"({"text": "two\nlines"})");
        // Counted after the report and before the flush, so that at(before) finds the event only
        // if this flush wrote it.
        const std::size_t before = Written().size();
        flush();
        EXPECT_EQ(Written().at(before), "buffered");
    }
}

TEST_F(LocalAnalyticsTest, KeepsTheNewestEventsWithinItsBound) {
    const std::string parameters = R"({"text": ")" + std::string(10'000, 'x') + "\"}";
    // About 3.5 million bytes in all, enough to push the oldest events out.
    for (int i = 0; i < 350; ++i) {
        sdk->ReportEvent(std::to_string(i), parameters);
    }
    world.Quit();

    for (const auto& file : std::filesystem::directory_iterator(world.Data().Path() / "Analytics")) {
        EXPECT_LE(file.file_size(), EventJournal::MAX_FILE_BYTES);
    }
    EXPECT_EQ(Written().back(), "349");
    // The last event of the old file and the first of the new one are neighbours, so nothing is
    // lost where one file gives way to the other.
    EXPECT_EQ(std::stoi(Written("Analytics/events.old.jsonl").back()) + 1, std::stoi(Written().front()));
}

TEST_F(LocalAnalyticsTest, ALineThatAKillCutShortSpoilsNoOther) {
    world.Data().Write(JOURNAL, R"({"name":"cu)");
    sdk->ReportEvent("whole", "{}");
    sdk->SendEventsBuffer();
    // The new event starts on a line of its own, so the cut line stays the only one that cannot be
    // read.
    EXPECT_EQ(world.Data().Read(JOURNAL), "{\"name\":\"cu\n{\"name\":\"whole\",\"parameters\":{}}\n");
}

TEST_F(LocalAnalyticsTest, FlushAfterFlushOfABigJournalKeepsEveryLineInOrderAndMakesItTheOldOneAtTheLimit) {
    const std::string parameters = R"({"text": ")" + std::string(100'000, 'x') + "\"}";
    const auto line = [&](int name) {
        return fmt::format(R"({{"name":"{}","parameters":{}}})", name, Json::Parse(parameters).ToString()) + "\n";
    };
    // Nearly full, from an earlier run that was killed in the middle of its last line.
    std::string earlier;
    // The filler lines are 35 bytes long, so the loop ends at most 34 bytes past this size. The
    // cut line adds 11 and the line break that closes it 1, which leaves event 0 at least 54 of
    // the 100 spare bytes, while event 1 needs over 100,000.
    const std::size_t room = EventJournal::MAX_FILE_BYTES - 100 - line(0).size();
    while (earlier.size() < room) {
        earlier += "{\"name\":\"earlier\",\"parameters\":{}}\n";
    }
    earlier += R"({"name":"cu)";
    world.Data().Write(JOURNAL, earlier);
    // Event 1 is the first that the journal has no room for, and the file takes the rest.
    constexpr int COUNT = 10;
    for (int i = 0; i < COUNT; ++i) {
        sdk->ReportEvent(std::to_string(i), parameters);
        sdk->SendEventsBuffer();
    }

    EXPECT_EQ(world.Data().Read("Analytics/events.old.jsonl"), earlier + "\n" + line(0));
    std::vector<std::string> expected(COUNT - 1);
    std::ranges::generate(expected, [i = 1]() mutable { return std::to_string(i++); });
    EXPECT_EQ(Written(), expected);
    EXPECT_LE(world.Data().Read(JOURNAL).size(), EventJournal::MAX_FILE_BYTES);
    EXPECT_THAT(world.Log().Messages(LogType::Warning), testing::IsEmpty());
}

TEST_F(LocalAnalyticsTest, AFlushThatFailsSaysWhetherTheEventsWereWritten) {
    using Testing::DiskCall;
    // The fault hits one disk call that the filter picks out, and the calls after it work again.
    const auto failingOnce = [](std::function<bool(const DiskCall&)> only, int error = EIO) {
        return std::optional<Testing::DiskFault>(
            {.allowed = 0, .kind = Testing::DiskFault::Kind::FailOnce, .error = error, .only = std::move(only)});
    };
    struct Case {
        const char* failure;
        std::optional<Testing::DiskFault> fault;
        bool isWritten;
        const char* warning;
    };
    // A case without a fault runs on a full disk instead. When only the sync fails, the line is
    // already in the file, so the warning must not call the event lost.
    const Case cases[] = {
        {"a full disk", {}, false, "Some analytics events are lost"},
        {"a disk that fails to keep them",
         failingOnce([](const DiskCall& call) { return call.kind == DiskCall::Kind::Sync; }), true,
         "written, but the disk may not keep them"},
        // No failure of the disk's, but of the folder that stands at the name: it is a flush that failed all the same.
        {"a folder that may not be opened",
         failingOnce(
             [](const DiskCall& call) {
                 return call.kind == DiskCall::Kind::Open && call.path.filename() == "Analytics";
             },
             EACCES),
         false, "Some analytics events are lost"},
    };
    for (const auto& [failure, fault, isWritten, warning] : cases) {
        // Written while the disk still works, so that the last line of the journal tells whether
        // "during" followed it.
        sdk->ReportEvent("before", "{}");
        sdk->SendEventsBuffer();
        sdk->ReportEvent("during", "{}");
        {
            std::optional<Testing::FullDisk> full;
            if (fault) {
                world.Host().disk.Break(*fault);
            } else {
                full.emplace();
            }
            EXPECT_NO_THROW(sdk->SendEventsBuffer()) << failure;
            world.Host().disk.Mend();
        }
        EXPECT_EQ(Written().back(), isWritten ? "during" : "before") << failure;
        EXPECT_THAT(world.Log().Take(LogType::Warning), ElementsAre(HasSubstr(warning))) << failure;
    }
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
    // A pause of exactly the 300 seconds given to Activate keeps the session; one second more
    // begins a new one. The first session_start comes from the resume before the loop.
    for (const auto pause : {300s, 301s}) {
        sdk->ReportEvent("played", "{}");
        sdk->PauseSession();
        world.Host().machine.now += pause;
        sdk->ResumeSession();
    }
    // With data sending off, "private" is not written even at quit, while the events reported
    // earlier are still in the file.
    sdk->Activate({.dataSending = false});
    sdk->ReportEvent("private", "{}");
    world.Quit();
    EXPECT_THAT(Written(), ElementsAre("session_start", "played", "played", "session_start"));
}

} // namespace
