/*
 * Feeds made-up frame durations to a frame clock that keeps two running times, one scaled and one
 * not. Each BeginFrame fixes the deltas for that frame and adds them to the totals.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/FrameTime.h"

using platform::FrameTime;

TEST(FrameTimeTest, FixedDeltaReplacesTheMeasurementAndScaleOnlyTouchesScaledTime) {
    FrameTime time;
    time.SetFixedDelta(0.1f);
    time.BeginFrame(5.0f);
    EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(time.DeltaTime(), 0.1f);

    time.SetTimeScale(0.0f);
    // The 5 s measurement is ignored again: unscaled time reaches 0.2 s while scaled time stands
    // still at 0.1 s.
    time.BeginFrame(5.0f);
    EXPECT_FLOAT_EQ(time.DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), 0.1f);
    EXPECT_NEAR(time.Time(), 0.1, 1e-6);
    EXPECT_NEAR(time.UnscaledTime(), 0.2, 1e-6);
    EXPECT_EQ(time.FrameCount(), 2);
}

TEST(FrameTimeTest, ScaleTakesEffectFromTheNextFrame) {
    FrameTime time;
    time.BeginFrame(0.5f);
    time.SetTimeScale(2.0f);
    // The delta of a running frame must not change, or code reading it early and late in the frame
    // would disagree.
    EXPECT_FLOAT_EQ(time.DeltaTime(), 0.5f);
    time.BeginFrame(0.5f);
    EXPECT_FLOAT_EQ(time.DeltaTime(), 1.0f);
}

TEST(FrameTimeTest, BrokenMeasurementsAndScalesNeverRunTimeBackwards) {
    FrameTime time;
    // NaN compares false with everything, so a plain test for negative values would let it
    // through, and one infinite delta would spoil the totals for good.
    for (const float measured : {-1.0f, NAN, INFINITY}) {
        time.BeginFrame(measured);
        EXPECT_EQ(time.UnscaledDeltaTime(), 0.0f) << measured;
    }
    for (const float scale : {-2.0f, NAN}) {
        time.SetTimeScale(scale);
        EXPECT_EQ(time.GetTimeScale(), 0.0f) << scale;
    }
    EXPECT_EQ(time.Time(), 0.0);
}
