/*
 * Drives the engine's InputState by hand and checks what the static InputHelper queries report
 * about it. A touch moves through its phases by calls such as Press, BeginFrame, Move, Release and
 * Cancel, and the queries read the current state without consuming it. The copying functions fill
 * an array of the caller's and return how many entries they wrote.
 */
#include "TestEngine.h"

#include "util/InputHelper.h"

#include <array>
#include <functional>
#include <vector>

using namespace brindo;
using brindo::testing::EngineTest;

namespace {

class InputHelperTest : public EngineTest {};

} // namespace

TEST_F(InputHelperTest, TheFirstTouchPhaseAnswersEachQuestion)
{
    struct Case {
        const char* name;
        std::function<void(InputState&)> arrange;
        bool down, press, up, cancel;
    };
    // A touch pressed in this frame is down, and once a frame has begun it counts as pressed,
    // moving or not. Exactly one of the four answers is true in each row. All rows end at (3, 4);
    // those that start at (1, 1) show that the latest position is reported.
    const std::vector<Case> cases = {
        {"began", [](InputState& in) { in.Press(0, {3, 4}); }, true, false, false, false},
        {"stationary", [](InputState& in) { in.Press(0, {3, 4}); in.BeginFrame(); }, false, true, false, false},
        {"moved", [](InputState& in) { in.Press(0, {1, 1}); in.BeginFrame(); in.Move(0, {3, 4}); }, false, true, false, false},
        {"ended", [](InputState& in) { in.Press(0, {1, 1}); in.Release(0, {3, 4}); }, false, false, true, false},
        {"cancelled", [](InputState& in) { in.Press(0, {3, 4}); in.Cancel(0); }, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange(engine.input());
        EXPECT_EQ(InputHelper::GetDown(), c.down);
        EXPECT_EQ(InputHelper::GetPress(), c.press);
        EXPECT_EQ(InputHelper::GetUp(), c.up);
        EXPECT_EQ(InputHelper::IsCancel(), c.cancel);
        // A touch that ended or was cancelled in this frame still counts as input.
        EXPECT_TRUE(InputHelper::IsInput());
        EXPECT_EQ(InputHelper::GetPosition(), (Vector2{3, 4}));
        // The rows share one engine, so the touch is cancelled and a frame passes; otherwise it
        // would still be there for the next row.
        engine.input().Cancel(0);
        Frames(1);
    }
}

TEST_F(InputHelperTest, WithoutTouchesNothingIsAsked)
{
    EXPECT_FALSE(InputHelper::IsInput());
    EXPECT_FALSE(InputHelper::GetDown());
    EXPECT_FALSE(InputHelper::GetPress());
    // Without a touch the position is zero rather than an error.
    EXPECT_EQ(InputHelper::GetPosition(), Vector2::Zero());
    std::array<InputTouch, 2> touches{};
    EXPECT_EQ(InputHelper::GetTouches(touches), 0);
}

TEST_F(InputHelperTest, AllTouchesAreCopiedAsFarAsTheyFit)
{
    // The ids 7 and 9 are not positions in the list, so a mix-up of id and index would show.
    engine.input().Press(7, {1, 2});
    engine.input().Press(9, {5, 6});

    std::array<InputTouch, 1> one{};
    // The result is the number copied, not the number of touches: two are down, but one fits.
    EXPECT_EQ(InputHelper::GetTouches(one), 1);
    EXPECT_EQ(one[0], (InputTouch{7, TouchPhase::Began, {1, 2}}));

    std::array<Vector2, 3> positions{};
    EXPECT_EQ(InputHelper::GetPositions(positions), 2);
    EXPECT_EQ(positions[1], (Vector2{5, 6}));
    std::array<InputTouch, 3> all{};
    EXPECT_EQ(InputHelper::GetTouches(all), 2);
    EXPECT_EQ(all[1].pointerId, 9);
}
