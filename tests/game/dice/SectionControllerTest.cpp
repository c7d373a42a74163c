/*
 * Plays turns on the score sheet and checks what follows across its rows: previews, the hint and
 * bonus badges, the counter for the upper rows, and the end of the match. Roll fills the previews
 * for a set of faces, and Write also presses a row, which ends the turn. Points enter the model at
 * once, while the counter, the colours and the displayed score catch up over later steps. Some
 * checks therefore run frames first, and others look straight after the press.
 */
#include "ScoreSheetFixture.h"

#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <array>

using namespace brindo;
using brindo::testing::ScoreSheetTest;

namespace {

using Row = eSectionItemType;

// The rows a player can fill, one per turn. The sheet's own list is longer, since it also holds an
// entry at index 6, between Dice_6 and Multix3, that is not written by hand.
constexpr std::array<Row, 13> WRITABLE_ROWS{Row::Dice_1,  Row::Dice_2,    Row::Dice_3,   Row::Dice_4, Row::Dice_5,
                                            Row::Dice_6,  Row::Multix3,   Row::Multix4,  Row::FullHouse,
                                            Row::Small,   Row::Large,     Row::Yatzy,    Row::Chance};

} // namespace

TEST_F(ScoreSheetTest, AYatzyRollPreviewsEveryOpenRowShowsTheHintAndIsCountedOnce)
{
    Roll({3, 3, 3, 3, 3});
    // Listed in enum order. Five threes add up to 15, which Dice_3, Multix3, Multix4 and Chance
    // all offer, and Yatzy offers 70. Five equal dice do not count as a full house here, so that
    // row previews 0.
    const std::array<int, SECTION_ITEM_COUNT> previews{0, 0, 15, 0, 0, 0, 0, 15, 15, 0, 0, 0, 70, 15};
    for (int i = 0; i < SECTION_ITEM_COUNT; ++i) {
        const SectionItem& item = *sheet->sectionItemList()[i];
        EXPECT_EQ(item.GetViewBtnScore(), previews[i]) << "row " << i;
        // No badge yet, although this is a Yatzy: the bonus needs a Yatzy row that already holds
        // points.
        EXPECT_FALSE(Active(item.imageYatzyBonusObj)) << "row " << i;
        EXPECT_EQ(Active(item.yatzyGuideObj), i == static_cast<int>(Row::Yatzy))
            << "row " << i;
    }
    EXPECT_EQ(DataHelper::yatzyCount, 1);
    EXPECT_EQ(page.yatzyAnimations, 1);

    const Text& threes = *Item(Row::Dice_3).textBtnViewScore;
    const Text& ones = *Item(Row::Dice_1).textBtnViewScore;
    EXPECT_EQ(threes.text, "15");
    EXPECT_EQ(threes.fontSize, SectionItem::PREVIEW_FONT_SIZE);
    // A scoring preview pops in at double size and has shrunk back to normal within the 60 frames
    // below.
    EXPECT_FLOAT_EQ(threes.transform().localScale().x, 2.0f);
    EXPECT_EQ(ones.text, "0");
    EXPECT_EQ(ones.fontSize, SectionItem::PREVIEW_ZERO_FONT_SIZE);
    Frames(60);
    EXPECT_FLOAT_EQ(threes.transform().localScale().x, 1.0f);

    // A second roll in the same turn, since no row was written. 1-2-3-4 makes the small straight
    // despite the extra 2, the hint goes away, and the Yatzy count stays at 1.
    Roll({1, 2, 2, 3, 4});
    EXPECT_EQ(Item(Row::Small).GetViewBtnScore(), 40);
    EXPECT_FALSE(Active(Item(Row::Yatzy).yatzyGuideObj));
    EXPECT_EQ(DataHelper::yatzyCount, 1);

    // NO_PREVIEW is a different state from a preview of 0: a zero can still be written, a row
    // without a preview cannot.
    sheet->ResetSectionViewScore();
    for (const SectionItem* item : sheet->sectionItemList()) {
        EXPECT_EQ(item->GetViewBtnScore(), SectionItem::NO_PREVIEW);
        EXPECT_FALSE(Active(item->textBtnViewScore));
    }
}

TEST_F(ScoreSheetTest, AFurtherYatzyOffersTheBonusOnlyWhereItScoresOnceTheYatzyRowHoldsPoints)
{
    // Fills the Yatzy row with 70 points, the condition for any later bonus.
    Write(Row::Yatzy, {3, 3, 3, 3, 3});
    ASSERT_TRUE(sheet->IsCheckedYatzy());
    Roll({3, 3, 3, 3, 3});
    for (int i = 0; i < SECTION_ITEM_COUNT; ++i) {
        const auto row = static_cast<Row>(i);
        // These are the open rows where five threes score more than 0. The Yatzy row is closed by
        // now and offers nothing.
        const bool offered = row == Row::Dice_3 || row == Row::Multix3 || row == Row::Multix4 || row == Row::Chance;
        EXPECT_EQ(Active(Item(row).imageYatzyBonusObj), offered) << "row " << i;
        EXPECT_EQ(Item(row).GetYatzyBonus(), offered ? GameDefine::SCORE_YATZY_BONUS : 0) << "row " << i;
    }
    // Colour 0 marks a bonus on offer, and colour 1, checked after the press, one that was
    // granted.
    EXPECT_EQ(Item(Row::Dice_3).imageYatzyBonusObj->color, Item(Row::Dice_3).colorImageYatzyBonus[0]);

    Item(Row::Dice_3).OnClick_BtnScore();
    // The bonus is booked under its own score type, so the section score holds just the 70 and the
    // 15.
    EXPECT_EQ(model.GetScoreByType(ScoreType::Section), 70 + 15);
    EXPECT_EQ(model.GetScoreByType(ScoreType::YatzyBonus), 100);
    EXPECT_TRUE(Item(Row::Dice_3).IsYatzyBonus());
    // After the turn end only the written row keeps its badge, in the granted colour.
    EXPECT_TRUE(Active(Item(Row::Dice_3).imageYatzyBonusObj));
    EXPECT_EQ(Item(Row::Dice_3).imageYatzyBonusObj->color, Item(Row::Dice_3).colorImageYatzyBonus[1]);
    EXPECT_FALSE(Active(Item(Row::Multix3).imageYatzyBonusObj));
}

TEST_F(ScoreSheetTest, AYatzyRowWrittenWithZeroNeverLeadsToABonus)
{
    // These faces score 0 in the Yatzy row. That closes the row, but IsCheckedYatzy stays false
    // because it asks for points, not merely for a written row.
    Write(Row::Yatzy, {1, 2, 3, 4, 6});
    EXPECT_FALSE(sheet->IsCheckedYatzy());
    Roll({4, 4, 4, 4, 4});
    for (const SectionItem* item : sheet->sectionItemList()) {
        EXPECT_FALSE(Active(item->imageYatzyBonusObj)) << static_cast<int>(item->sectionItemType());
        // The hint stays hidden as well, since the row it points to is no longer open.
        EXPECT_FALSE(Active(item->yatzyGuideObj));
    }
    Item(Row::Dice_4).OnClick_BtnScore();
    EXPECT_EQ(model.GetScoreByType(ScoreType::YatzyBonus), 0);
}

TEST_F(ScoreSheetTest, TheSubTotalCountsOnePointPerFixedStepAndGrantsTheBonusOnceAtSixtyThree)
{
    SectionItem& counter = sheet->subTotalBonusItem();
    Write(Row::Dice_6, {6, 6, 6, 6, 6});
    // The row added 30 points, but five fixed steps bring the counter only to 5. It follows the
    // sum in fixed steps, whatever the frame rate.
    engine.Step(5 * Time::FixedDeltaTime());
    EXPECT_EQ(counter.nowSubTotal(), 5);
    Write(Row::Dice_5, {5, 5, 5, 5, 1});
    Write(Row::Dice_4, {4, 4, 4, 1, 2});
    // The upper sum is now 30 + 20 + 12 = 62, one short of the bonus. Four seconds let the counter
    // catch up and show that it stops there.
    Frames(240);
    EXPECT_EQ(counter.nowSubTotal(), 62);
    EXPECT_EQ(counter.textSubTotal->text, "62/63");
    EXPECT_FLOAT_EQ(counter.imageSubTotalBar->fillAmount, 62.0f / 63.0f);
    EXPECT_EQ(model.GetScoreByType(ScoreType::SubTotalBonus), 0);
    EXPECT_FALSE(Active(counter.successSubTotalBonusAni));

    Write(Row::Dice_3, {3, 3, 3, 1, 2});  // the upper sum becomes 71
    // The flag follows the written sum at once, while the counter still shows 62 and needs one
    // more step. The counter stops at 63 even though the sum is 71.
    EXPECT_TRUE(sheet->isSubTotalBonus());
    engine.Step(Time::FixedDeltaTime());
    EXPECT_EQ(counter.nowSubTotal(), 63);
    EXPECT_EQ(counter.textSubTotal->text, "63/63");
    Frames(24);  // 0.4 s
    EXPECT_EQ(model.GetScoreByType(ScoreType::SubTotalBonus), 0);
    // The points are granted with a delay, somewhere between 0.4 s and 0.6 s after the counter is
    // full.
    Frames(12);
    EXPECT_EQ(model.GetScoreByType(ScoreType::SubTotalBonus), 50);
    EXPECT_TRUE(Active(counter.successSubTotalBonusAni));

    Frames(48);  // the flying +50 arrives 1 s after the bonus
    // The 9 points of Dice_3 have already landed by now, so the flying 50 is the whole difference.
    EXPECT_EQ(model.ViewScore().Value(), model.Score().Value() - 50);
    Frames(18);
    EXPECT_EQ(model.ViewScore().Value(), model.Score().Value());
    const Color line = sheet->imageSubBonusLine->color;
    const Color granted = sheet->colorSubBonusLine[1];
    // The line fades to its granted colour, so the channels are compared with a tolerance.
    EXPECT_NEAR(line.r, granted.r, 1e-4f);
    EXPECT_NEAR(line.b, granted.b, 1e-4f);

    // Raises the sum to 79, past the limit again: the counter stays full and no second bonus is
    // booked.
    Write(Row::Dice_2, {2, 2, 2, 2, 1});
    Frames(240);
    EXPECT_EQ(counter.nowSubTotal(), 63);
    EXPECT_EQ(model.GetScoreByType(ScoreType::SubTotalBonus), 50);
}

TEST_F(ScoreSheetTest, TheThirteenthWrittenRowEndsTheMatchWithClearBeforeANewTurn)
{
    // With these faces the upper rows add up to 20, so no upper bonus interferes.
    const DiceFaces faces{2, 3, 4, 5, 6};
    for (std::size_t turn = 0; turn < WRITABLE_ROWS.size(); ++turn) {
        Write(WRITABLE_ROWS[turn], faces);
        const bool last = turn + 1 == WRITABLE_ROWS.size();
        EXPECT_EQ(master->IsGameOver(), last) << "turn " << turn;
        // A normal turn end clears the dice and restores the rolls before the press returns. The
        // last press skips that: the first die still shows its 2 and one roll stays used.
        EXPECT_EQ(dice->finalDiceList()[0]->GetDiceDotCount(), last ? 2 : 0) << "turn " << turn;
        EXPECT_EQ(rolls->GetRemainRollCount(), last ? GameDefine::MAX_ROLL_COUNT - 1 : GameDefine::MAX_ROLL_COUNT)
            << "turn " << turn;
    }
    EXPECT_EQ(master->GameOver().Value(), GameOverReason::Clear);
    EXPECT_EQ(DataHelper::turnCount, 13);
    ASSERT_EQ(page.shownTurns.size(), 13u);
    // The page is asked to show the turn after the count has gone up, hence 1 first and 13 last.
    EXPECT_EQ(page.shownTurns.front(), 1);
    EXPECT_EQ(page.shownTurns.back(), 13);
    EXPECT_EQ(model.GetScoreByType(ScoreType::Time), 100);  // the clock never ran: 300 s left
}
