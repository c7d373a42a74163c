// The keys of a dice match on the real table: each key is the move its tap
// makes, with the same match events and the same refusals.
#include "DiceTableFixture.h"

#include "game/dice/DiceKeyboardController.h"
#include "game/dice/SectionItem.h"
#include "game/dice/SheetSelection.h"
#include "game/rules/DiceMatch.h"
#include "game/rules/DiceMatchEvents.h"
#include "platform/rx/MessageBroker.h"
#include "platform/ui/EventSystem.h"

using namespace brindo;
using brindo::testing::DiceTableTest;

namespace {

// Puts the keyboard controller on the master's object and joins it to the table of the base
// fixture. What a key did is then read from the match, the dice and the sheet.
class DiceKeyboardTest : public DiceTableTest {
protected:
    DiceKeyboardTest()
    {
        keys = &master->gameObject().AddComponent<DiceKeyboardController>();
        keys->sheet = sheet;
        keys->rollButton = &button();
        keys->keptRow = &keptRow();
        // Asked through a function, so a test can change the answer in the middle of a match.
        keys->isListening = [this] { return listening; };
    }

    // Pressed at the start of one frame, let go at the start of the next, as the event pump does.
    void Press(KeyCode key)
    {
        engine.input().KeyDown(key);
        Frames(1, FRAME);
        engine.input().KeyUp(key);
        Frames(1, FRAME);
    }

    [[nodiscard]] const DiceMatch& Match() const { return *dice->match(); }
    [[nodiscard]] SectionItem& Row(int index) const { return *sheet->sectionItemList()[static_cast<std::size_t>(index)]; }

    // Lives as long as the test, so the navigation flag that the controller switches can be read
    // from it.
    EventSystem events;
    DiceKeyboardController* keys = nullptr;
    bool listening = true;
};

TEST_F(DiceKeyboardTest, SpaceAndEnterRollAsTheButtonDoesAndNotWhileItIsBlocked)
{
    int rolls = 0;
    Subscription counting = MessageBroker::Default().Receive<DiceRolled>().Subscribe([&](const DiceRolled&) { ++rolls; });
    Press(KeyCode::Space);
    EXPECT_TRUE(IsBlocked()) << "the roll shows the overlay as a tap does";
    // Comes while the first roll still runs. If it were taken, the count would be 2 and the match
    // would have one roll left.
    Press(KeyCode::Space);
    FinishRoll();
    EXPECT_EQ(rolls, 1) << "no second roll while the first runs";
    EXPECT_EQ(Match().RollsLeft(), 2);

    for (int slot = 0; slot < 5; ++slot) kept(slot).SetHold(true);
    // The dice are held directly and not by a tap, so the row is told to count again. With no die
    // free to roll it puts up the overlay.
    keptRow().CheckHoldCount();
    ASSERT_TRUE(IsBlocked()) << "every die held";
    Press(KeyCode::Return);
    FinishRoll();
    EXPECT_EQ(Match().RollsLeft(), 2) << "refused under the overlay";

    // One free die is enough to lift the overlay, and the same key that was refused now rolls.
    kept(0).SetHold(false);
    keptRow().CheckHoldCount();
    Press(KeyCode::Return);
    FinishRoll();
    EXPECT_EQ(rolls, 2);
    EXPECT_EQ(Match().RollsLeft(), 1);
}

TEST_F(DiceKeyboardTest, DigitKeysHoldAndReleaseTheKeptDiceButNotAnEmptySlot)
{
    std::vector<DiceHeld> holds;
    Subscription counting =
        MessageBroker::Default().Receive<DiceHeld>().Subscribe([&](const DiceHeld& held) { holds.push_back(held); });
    // Before the first roll the kept row is empty, so the key neither holds a die nor sends an
    // event.
    Press(KeyCode::Alpha1);
    EXPECT_FALSE(kept(0).IsHold()) << "an empty slot holds nothing";
    EXPECT_TRUE(holds.empty());

    PressRoll();
    // Keys count from 1 and slots from 0, so key 2 is slot 1 and key 5 is slot 4.
    Press(KeyCode::Alpha2);
    Press(KeyCode::Alpha5);
    EXPECT_TRUE(kept(1).IsHold());
    EXPECT_TRUE(kept(4).IsHold());
    EXPECT_TRUE(kept(1).holdObj->activeSelf());
    Press(KeyCode::Alpha2);
    EXPECT_FALSE(kept(1).IsHold());
    // Two holds and one release make three events. The last one is the second press of key 2.
    ASSERT_EQ(holds.size(), 3u);
    EXPECT_EQ(holds[0].slot, 1);
    EXPECT_EQ(holds[1].slot, 4);
    EXPECT_FALSE(holds[2].held);
}

TEST_F(DiceKeyboardTest, ArrowsSelectAnOpenRowAndEnterWritesItOnceThereAreDice)
{
    Press(KeyCode::RightArrow);
    EXPECT_EQ(keys->selectedRow(), 0);
    EXPECT_TRUE(Row(0).IsSelected());
    // The sheet has seven rows to a line, so Down from row 0 lands on row 7 just below it.
    Press(KeyCode::DownArrow);
    EXPECT_EQ(keys->selectedRow(), 7);
    EXPECT_FALSE(Row(0).IsSelected());
    EXPECT_TRUE(Row(7).IsSelected());

    // While a row is selected, Enter means write and not roll. Without dice it does neither, and
    // the three rolls stay.
    Press(KeyCode::Return);
    EXPECT_EQ(keys->selectedRow(), 7) << "nothing to write before the first roll; Enter does not roll either";
    EXPECT_EQ(Match().RollsLeft(), 3);

    PressRoll();
    Press(KeyCode::Return);
    EXPECT_TRUE(Match().IsWritten(eSectionItemType::Multix3));
    EXPECT_EQ(keys->selectedRow(), SheetSelection::NONE) << "the written row lets the selection go";
    EXPECT_FALSE(Row(7).IsSelected());

    // The selection starts again from nothing, so Down gives the first open row, 0. Left from
    // there wraps round to 13.
    Press(KeyCode::DownArrow);
    Press(KeyCode::LeftArrow);
    EXPECT_EQ(keys->selectedRow(), 13) << "the written row is skipped, round to the last one";
}

TEST_F(DiceKeyboardTest, KeysDoNothingWhileThePageDoesNotListen)
{
    // The controller must leave the keys alone, so neither the roll count nor the selection may
    // move.
    listening = false;
    Press(KeyCode::Space);
    Press(KeyCode::RightArrow);
    EXPECT_EQ(Match().RollsLeft(), 3);
    EXPECT_EQ(keys->selectedRow(), SheetSelection::NONE);
    EXPECT_TRUE(events.sendNavigationEvents) << "the other views' keys work";
    listening = true;
    // The navigation flag follows isListening when the controller next updates, so a frame has to
    // run before it is read.
    Frames(1, FRAME);
    EXPECT_FALSE(events.sendNavigationEvents) << "Space and Enter belong to the match";
}

TEST(SheetSelectionTest, MovesOverOpenRowsOnly)
{
    SheetSelection::OpenRows open{};
    open.fill(true);
    open[6] = false;  // the sub-total row
    open[8] = false;
    // Left and Right walk the fourteen rows as one ring and step over closed ones: 5 passes the
    // closed 6 and gives 7, and 0 wraps to 13. Up and Down move by seven: from 13, Up aims at 6,
    // which is closed, so the nearest open column gives 5. From 2 there is no line above, and the
    // selection stays.
    const struct {
        int from;
        SheetMove move;
        int to;
    } cases[] = {
        {SheetSelection::NONE, SheetMove::Up, 0},
        {0, SheetMove::Left, 13},
        {13, SheetMove::Right, 0},
        {5, SheetMove::Right, 7},
        {7, SheetMove::Right, 9},
        {1, SheetMove::Down, 7} /* column 1 below is written: columns 0 and 2 are as near, 0 wins */,
        {6 + 7, SheetMove::Up, 5},
        {2, SheetMove::Up, 2},
        {8, SheetMove::Down, 0} /* a selection on a written row starts again */,
    };
    for (const auto& step : cases) {
        EXPECT_EQ(SheetSelection::Move(open, step.from, step.move), step.to) << step.from;
    }
    // A value-initialised array means that no row is open. The move must then end with no
    // selection instead of searching on.
    SheetSelection::OpenRows closed{};
    EXPECT_EQ(SheetSelection::Move(closed, SheetSelection::NONE, SheetMove::Right), SheetSelection::NONE);
}

} // namespace
