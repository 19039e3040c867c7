/*
 * Follows touches, mouse buttons, keys and shakes through the frames of an input state. Events
 * change the state at once, and BeginFrame moves it on: a new touch becomes stationary, an ended
 * one disappears, and one-frame signals are cleared. Vibration requests run the other way, from
 * the game to the platform, and wait until they are taken.
 */
#include <gtest/gtest.h>

#include "platform/core/InputState.h"

using namespace platform;

TEST(InputStateTest, APointerPressLivesThroughItsPhases) {
    InputState input;
    input.PointerDown({100, 200});
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.GetMouseButton(0));

    input.BeginFrame();
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Stationary);
    EXPECT_FALSE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.GetMouseButton(0));
    // A move within the frame replaces the stationary phase, and the mouse position follows the
    // same pointer.
    input.PointerMove({110, 210});
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(input.MousePosition(), (Vector2{110, 210}));

    input.BeginFrame();
    input.PointerUp({120, 220});
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);
    // In the frame of the release the button reports up and is already no longer held.
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_FALSE(input.GetMouseButton(0));

    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_FALSE(input.GetMouseButtonUp(0));
}

TEST(InputStateTest, APressReleasedInTheSameFrameIsStillSeenBeginning) {
    InputState input;
    input.PointerDown({5, 5});
    input.PointerUp({5, 5});
    ASSERT_EQ(input.TouchCount(), 1);
    // The release is held back until BeginFrame. Code that looks once per frame would otherwise
    // see the touch end without ever seeing it begin.
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST(InputStateTest, KeysShakesAndVibrationRequestsLastAsLongAsTheyShould) {
    InputState input;
    input.PressKey("Escape");
    input.Shake();
    EXPECT_TRUE(input.BackKeyDown());
    EXPECT_FALSE(input.Acceleration().ApproximatelyEquals(InputState::REST_ACCELERATION));
    input.RequestVibration();
    input.RequestVibration();

    input.BeginFrame();
    EXPECT_FALSE(input.BackKeyDown());
    EXPECT_TRUE(input.Acceleration().ApproximatelyEquals(InputState::REST_ACCELERATION));
    // Requests outlast BeginFrame. Taking them empties the pending count, so the second call gives
    // 0, while the total keeps both.
    EXPECT_EQ(input.TakeVibrationRequests(), 2);
    EXPECT_EQ(input.TakeVibrationRequests(), 0);
    EXPECT_EQ(input.TotalVibrationRequests(), 2);
}

TEST(InputStateTest, MouseButtonsOutsideTheRangeAreIgnored) {
    InputState input;
    // An index outside the range is dropped on writing and reads as not pressed, at both ends.
    input.SetMouseButton(7, true);
    input.SetMouseButton(-1, true);
    EXPECT_FALSE(input.GetMouseButton(7));
    EXPECT_FALSE(input.GetMouseButtonDown(-1));
}
