/*
 * Tests the frame pacer on made-up times, so nothing sleeps.
 */
#include "Desktop/FramePacer.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Desktop::FramePacer;

namespace {

TEST(FramePacer, HoldsTheRateDespiteOversleepingAndDoesNotRaceAfterAStall) {
    FramePacer::Clock::time_point now;
    FramePacer pacer(now);
    const auto frame = [&](FramePacer::Clock::duration work, int rate) {
        // Each wake-up is 1 ms late, which must not add up: at rate 50 a frame still lasts 20 ms.
        now = pacer.EndFrame(now + work, rate) + 1ms;
        return pacer.BeginFrame(now);
    };

    frame(5ms, 50);
    EXPECT_FLOAT_EQ(frame(5ms, 50), 0.02f);
    EXPECT_FLOAT_EQ(frame(15ms, 50), 0.02f);
    EXPECT_FLOAT_EQ(frame(10s, 50), FramePacer::MAX_FRAME_SECONDS);
    EXPECT_FLOAT_EQ(frame(5ms, 50), 0.02f);
    EXPECT_FLOAT_EQ(frame(5ms, 10), 0.1f);
    // Without a target rate, only the 5 + 1 ms count.
    EXPECT_FLOAT_EQ(frame(5ms, -1), 0.006f);
}

} // namespace
