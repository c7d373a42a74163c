/*
 * Checks when the roll button takes a press and what its lamps show. The overlay blocks it for two
 * separate reasons, no die free to roll or no roll left, and lifting one must not lift the other.
 * The fixture leaves the button faded in, so a test can roll at once.
 */
#include "DiceTableFixture.h"

#include "platform/render/Sprites.h"
#include "platform/ui/Image.h"

using namespace brindo;
using brindo::testing::DiceTableTest;

namespace {

class RollButtonControllerTest : public DiceTableTest {};

} // namespace

TEST_F(RollButtonControllerTest, HoldingEveryDieBlocksTheButtonAndReleasingOneUnblocksIt)
{
    PressRoll();
    EXPECT_FALSE(IsBlocked());
    for (int i = 0; i < 5; ++i) Tap(kept(i));
    EXPECT_EQ(keptRow().GetDiceRollableCount(), 0);
    EXPECT_TRUE(IsBlocked());
    // Releasing one of five held dice leaves one to roll, which is enough to unblock the button.
    Tap(kept(2));
    EXPECT_EQ(keptRow().GetDiceRollableCount(), 1);
    EXPECT_FALSE(IsBlocked());
}

TEST_F(RollButtonControllerTest, AfterTheThirdRollTheButtonStaysBlockedWhileHoldsStillChange)
{
    for (int roll = 0; roll < GameDefine::MAX_ROLL_COUNT; ++roll) PressRoll();
    EXPECT_EQ(roller().GetRemainRollCount(), 0);
    EXPECT_TRUE(IsBlocked());
    // Changing a hold makes the row count its free dice again. With five free dice but no roll
    // left, the overlay has to stay.
    Tap(kept(0));
    EXPECT_TRUE(kept(0).IsHold());
    Tap(kept(0));
    EXPECT_FALSE(kept(0).IsHold());
    EXPECT_TRUE(IsBlocked());
}

TEST_F(RollButtonControllerTest, ThePressIsIgnoredWhileTheButtonFadesOrARollRuns)
{
    button().SetActive(false);
    // Five frames in, the fade is still running, so the press must not start a roll.
    Frames(5, FRAME);
    button().OnClock_Roll();
    EXPECT_TRUE(roller().isLastRollMoveComplete);
    button().SetActive(true);
    Frames(30, FRAME);
    button().OnClock_Roll();
    // A sixth of a second into the tumble. The second press must not use up another roll, so one
    // is gone and not two.
    Frames(10, FRAME);
    button().OnClock_Roll();
    FinishRoll();
    EXPECT_EQ(roller().GetRemainRollCount(), GameDefine::MAX_ROLL_COUNT - 1);
}

TEST_F(RollButtonControllerTest, TheLampsShowTheRollsLeftAndATurnStartLightsThemAll)
{
    const auto lit = Sprites::Load("UI/lamp_on");
    const auto used = Sprites::Load("UI/lamp_off");
    auto lamps = [this] {
        std::vector<bool> shown;
        for (const Image* lamp : button().imageRollCountBg) shown.push_back(lamp->sprite == Sprites::Load("UI/lamp_on"));
        return shown;
    };
    EXPECT_EQ(lamps(), (std::vector<bool>{true, true, true}));
    PressRoll();
    // Lamps go out from the end of the list: after one roll the third is dark and the first two
    // still burn.
    EXPECT_EQ(lamps(), (std::vector<bool>{true, true, false}));
    PressRoll();
    PressRoll();
    EXPECT_EQ(lamps(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(button().imageRollCountBg[0]->sprite, used);
    // Resets the row and the roller directly, without writing a score, to show that these two
    // calls are enough to bring back the lamps and the button.
    keptRow().Reset();
    roller().ResetAll();
    EXPECT_EQ(lamps(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(button().imageRollCountBg[2]->sprite, lit);
    EXPECT_FALSE(IsBlocked());
    EXPECT_EQ(KeptFaces(), std::vector<int>(5, 0));
}
