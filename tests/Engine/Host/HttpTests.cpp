/*
 * Checks that an HTTP task completes in a later frame, and not at all once its run has ended.
 */
#include "Engine/Host/Http.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace std::chrono_literals;

namespace {

TEST(Http, AnAnswerArrivesInALaterFrameAndNeverInALaterRun) {
    Testing::TestWorld world;
    const Task<HttpResponse> answered = Http::Get("https://example.org", 5s, 1024);
    EXPECT_FALSE(answered.IsCompleted());
    world.Step();
    EXPECT_EQ(answered.GetResult().status, 200);

    const Task<HttpResponse> abandoned = Http::Get("https://example.org", 5s, 1024);
    // Ends the run with the request still open; the steps after it give a late answer time to
    // arrive.
    world.Restart();
    world.Step(2);
    EXPECT_NE(abandoned.Status(), TaskStatus::Succeeded);
}

} // namespace
