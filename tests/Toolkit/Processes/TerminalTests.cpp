#include "Engine/Core/Exceptions.h"
#include "Support/Folders.h"
#include "Toolkit/Processes/Terminal.h"

#include <gmock/gmock.h>

using namespace Ostrel::Common;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

struct TerminalTest : testing::Test {
    void OnLog(const std::string& text) { heard.push_back("log " + text); }
    void OnError(const std::string& text) { heard.push_back("error " + text); }
    void OnComplete(bool success) { heard.emplace_back(success ? "success" : "failure"); }

    Terminal& Track(Terminal& terminal) {
        return terminal.Track({this, &TerminalTest::OnLog}, {this, &TerminalTest::OnError},
                              {this, &TerminalTest::OnComplete});
    }

    Terminal lenient{false};
    Terminal strict{true};
    std::vector<std::string> heard;
};

TEST_F(TerminalTest, RunsEachProgramInTurnAndReportsItsTrimmedLines) {
    Track(Track(lenient))
        .Schedule({"true"})
        .Schedule({"sh", R"(-c 'printf "  one \r\n\ntwo"; echo " oops" >&2; exit 3')"})
        .Schedule({"no-such-program"})
        .Schedule({"true", "", "/no/such/folder"})
        .Schedule({"sh", "-c 'kill -9 $$'"})
        .ScheduleIf([] { return false; }, {"false"})
        .ScheduleIf([&] { return heard.empty(); }, "echo", "' '", "", false)
        .Run();
    EXPECT_THAT(heard, ElementsAre("success", "log one\ntwo\n", "error oops\n", "failure", "failure", "success"));

    heard.clear();
    lenient.Schedule({"true"}).Run();
    Track(lenient).Run();
    EXPECT_THAT(heard, ElementsAre()) << "A run leaves neither listeners nor programs";
}

TEST_F(TerminalTest, AStrictRunThrowsAtTheFirstFailureAndCanBeRepeated) {
    Track(strict).Schedule({"sh", "-c 'exit 3'"}).Schedule({"true"});
    for (int run = 0; run < 2; ++run) {
        EXPECT_THAT([&] { strict.Run(); }, ThrowsMessage<Engine::Exception>(
                                               "[PANIC]: Process [sh -c 'exit 3']\n[PANIC]: Exited with code [3]"));
    }
    EXPECT_THAT(heard, ElementsAre("failure", "failure"));
    EXPECT_THAT([] { Terminal(true).Schedule({"no-such-program"}).Run(); },
                ThrowsMessage<Engine::Exception>(HasSubstr("no-such-program")));
}

TEST_F(TerminalTest, ArgumentsReachAShellOnlyWhenAskedTo) {
    Track(strict).Schedule({"printf", R"([%s]  "a b"c '' 'x "y"' "it's \"z\"" $HOME * ;ls >file)"}).Run();
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(R"(log [a bc][][x "y"][it's "z"][$HOME][*][;ls][>file])"
                                                      "\n",
                                                      "success"));

    const Testing::TemporaryFolder folder;
    Track(strict).Schedule("echo", "$((6 * 7)) >file", folder.Path(), true).Run();
    EXPECT_THAT(heard, ElementsAre("success"));
    EXPECT_EQ(folder.Read("file"), "42\n");
}

TEST_F(TerminalTest, CollectsMegabytesFromBothStreams) {
    Track(strict).Schedule({"sh", "-c 'for half in 1 2; do seq 200000 >&2; seq 200000; done'"}).Run();
    std::string half;
    for (int number = 1; number <= 200'000; ++number) {
        half += std::to_string(number) + '\n';
    }
    EXPECT_TRUE((heard == std::vector<std::string>{"log " + half + half, "error " + half + half, "success"}));
}

} // namespace
