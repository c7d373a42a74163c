/*
 * Checks the five kept dice: how a tap holds or releases one, which touches count as taps, and
 * what a new turn puts back. Touches go through the input and the camera as a player's would, so
 * the tests also cover finding the die under the finger. A die can be held once a roll has filled
 * its slot, so the tests roll first unless the empty slot is the point.
 */
#include "DiceTableFixture.h"

#include "game/rules/GameEnums.h"

using namespace brindo;
using brindo::testing::DiceTableTest;

namespace {

class FinalDiceTest : public DiceTableTest {};

} // namespace

TEST_F(FinalDiceTest, ATapTogglesTheHoldAndItsMarker)
{
    PressRoll();
    FinalDice& dice = kept(2);
    Tap(dice);
    EXPECT_TRUE(dice.IsHold());
    EXPECT_TRUE(dice.holdObj->activeSelf());
    Tap(dice);
    EXPECT_FALSE(dice.IsHold());
    EXPECT_FALSE(dice.holdObj->activeSelf());
    // The other four must stay free, which shows that the touch reaches just the die under it.
    for (int other : {0, 1, 3, 4}) EXPECT_FALSE(kept(other).IsHold()) << other;
}

TEST_F(FinalDiceTest, OnlyAPressThatBeginsAndEndsOverTheDieIsATap)
{
    PressRoll();
    const Vector3 onDie = kept(1).transform().position();
    // Far enough to the side to miss the die, which the two sliding cases depend on.
    const Vector3 beside = onDie + Vector3{0.6f, 0, 0};
    const struct {
        const char* name;
        Vector3 press;
        Vector3 release;
        bool taps;
    } cases[] = {
        {"on the die", onDie, onDie, true},
        {"slid onto the die", beside, onDie, false},
        {"slid off the die", onDie, beside, false},
    };
    for (const auto& touch : cases) {
        // A tap toggles the hold, so the one left by the first case would spoil the next unless it
        // is cleared.
        kept(1).SetHold(false);
        const Vector3 press = camera->WorldToScreenPoint(touch.press);
        const Vector3 release = camera->WorldToScreenPoint(touch.release);
        engine.input().Press(0, {press.x, press.y});
        Frames(1, FRAME);
        // The slide gets a frame of its own, so the game sees the finger in its new place before
        // it lifts.
        engine.input().Move(0, {release.x, release.y});
        Frames(1, FRAME);
        engine.input().Release(0, {release.x, release.y});
        Frames(1, FRAME);
        EXPECT_EQ(kept(1).IsHold(), touch.taps) << touch.name;
    }
}

TEST_F(FinalDiceTest, TapsAreIgnoredOnAnEmptySlotWhilePausedAndAfterTheMatch)
{
    Tap(kept(0));
    EXPECT_FALSE(kept(0).IsHold()) << "empty slot";
    PressRoll();
    DataHelper::isPause = true;
    Tap(kept(0));
    EXPECT_FALSE(kept(0).IsHold()) << "paused";
    // The flag is shared by the program. It must be cleared here, or the last check would pass
    // because of the pause and not because the match is over.
    DataHelper::isPause = false;
    master->FlushGameOverReason(GameOverReason::Force);
    EXPECT_TRUE(keptRow().isGameOver);
    Tap(kept(0));
    EXPECT_FALSE(kept(0).IsHold()) << "match over";
}

TEST_F(FinalDiceTest, ATurnResetEmptiesTheRowAndPutsEveryDieBackInItsSlot)
{
    PressRoll();
    Tap(kept(3));
    // Scale and place are upset on purpose, so that the reset has something to put back.
    kept(3).transform().SetLocalScale({1.3f, 1.3f, 1});
    kept(3).transform().SetLocalPosition({0.2f, 0.1f, 0});
    // Writing a row ends the turn, and that is what resets the kept dice.
    sheet->WriteRow(eSectionItemType::Chance);
    EXPECT_EQ(KeptFaces(), std::vector<int>(5, 0));
    EXPECT_FALSE(kept(3).IsHold());
    EXPECT_EQ(kept(3).transform().localScale(), Vector3::One());
    EXPECT_EQ(kept(3).transform().localPosition(), Vector3::Zero());
    // Index 0 is the picture of an empty slot and 1 to 6 are the faces, so exactly one of the
    // seven may show.
    EXPECT_TRUE(kept(3).diceObjs[0]->activeSelf());
    for (int face = 1; face <= 6; ++face) EXPECT_FALSE(kept(3).diceObjs[static_cast<std::size_t>(face)]->activeSelf());
}
