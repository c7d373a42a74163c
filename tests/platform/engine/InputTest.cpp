/*
 * Drives the input state by hand, without an engine, and checks how BeginFrame ages it: new
 * presses turn into held ones, and ended touches are dropped.
 */
#include "TestEngine.h"

#include "platform/engine/Input.h"

using namespace brindo;

TEST(InputState, ATouchGoesFromBeganToStationaryToEndedAndThenAway)
{
    InputState input;
    input.Press(0, {10, 10});
    EXPECT_EQ(input.touches().at(0).phase, TouchPhase::Began);
    input.BeginFrame();
    EXPECT_EQ(input.touches().at(0).phase, TouchPhase::Stationary);
    input.Move(0, {12, 15});
    EXPECT_EQ(input.touches().at(0).phase, TouchPhase::Moved);
    // The move from (10, 10) to (12, 15) gives a delta of (2, 5).
    EXPECT_EQ(input.touches().at(0).deltaPosition, (Vector2{2, 5}));
    input.BeginFrame();
    input.Release(0, {12, 15});
    EXPECT_EQ(input.touches().at(0).phase, TouchPhase::Ended);
    // An ended touch stays readable for the rest of its frame and is removed here.
    input.BeginFrame();
    EXPECT_TRUE(input.touches().empty());
}

TEST(InputState, AKeyIsDownForOneFrameAndHeldUntilReleased)
{
    InputState input;
    input.KeyDown(KeyCode::Escape);
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Escape));
    input.BeginFrame();
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(input.GetKey(KeyCode::Escape));
    input.KeyUp(KeyCode::Escape);
    EXPECT_FALSE(input.GetKey(KeyCode::Escape));
}
