/*
 * Checks single rows of the score sheet: the points and judgement word a written row keeps,
 * presses that must be ignored, the tooltips and the score texts that fly to the display. The
 * tests press the row handlers directly and then read the row's own objects and the score model.
 * Time is driven by counted frames of 1/60 s, so each frame count sits just before or just after
 * the moment it tests. A press changes Score at once, whereas ViewScore waits for the flying text
 * to arrive.
 */
#include "ScoreSheetFixture.h"

#include "platform/engine/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <array>
#include <cmath>

using namespace brindo;
using brindo::testing::ScoreSheetTest;

namespace {

using Row = eSectionItemType;

} // namespace

TEST_F(ScoreSheetTest, AWrittenRowKeepsItsPointsAndShowsItsJudgementWord)
{
    struct Case {
        Row row;
        DiceFaces faces;
        int points;
        eImageText word;
        const char* text;
    };
    // The Chance cases sit on both sides of each limit: 10 is Good, 11 to 20 is Great and 21 is
    // Perfect. The word also depends on the row, as a single point in Dice_1 is already Perfect.
    // Zero points give Oops.
    const std::array<Case, 6> cases{{
        {Row::Chance, {1, 1, 2, 3, 3}, 10, eImageText::Good, "Good!"},
        {Row::Chance, {1, 1, 2, 3, 4}, 11, eImageText::Great, "Great!"},
        {Row::Chance, {2, 3, 4, 5, 6}, 20, eImageText::Great, "Great!"},
        {Row::Chance, {3, 3, 4, 5, 6}, 21, eImageText::Perfect, "Perfect!"},
        {Row::Multix3, {1, 2, 3, 4, 5}, 0, eImageText::Oops, "Oops!"},
        {Row::Dice_1, {1, 2, 3, 4, 5}, 1, eImageText::Perfect, "Perfect!"},
    }};
    for (const Case& test : cases) {
        // A row can be written once per sheet and Chance appears in several cases, so each case
        // gets a new sheet.
        BuildSheet();
        // The model lives on across the cases, so the section score is compared by its increase.
        const int written = model.GetScoreByType(ScoreType::Section);
        Write(test.row, test.faces);
        const SectionItem& item = Item(test.row);
        SCOPED_TRACE(test.points);
        EXPECT_EQ(item.GetFinalScore(), test.points);
        EXPECT_FALSE(item.IsActiveBtnScore());
        EXPECT_FALSE(Active(item.imageSectionItemOn));
        EXPECT_EQ(item.textFinalScore->text, std::to_string(test.points));
        EXPECT_EQ(item.imageTextType(), test.word);
        // The word objects are indexed by eImageText, and exactly the one for this result may be
        // visible.
        for (std::size_t i = 0; i < item.imageTextObjs.size(); ++i) {
            EXPECT_EQ(Active(item.imageTextObjs[i]), i == static_cast<std::size_t>(test.word));
        }
        EXPECT_EQ(item.imageTextObjs[static_cast<std::size_t>(test.word)]->GetComponentInChildren<Text>()->text,
                  test.text);
        EXPECT_EQ(model.GetScoreByType(ScoreType::Section) - written, test.points);
    }
}

TEST_F(ScoreSheetTest, APressWithoutAPreviewWritesNothing)
{
    // Two presses without a preview: here before any roll, and below after the previews were
    // cleared. Neither may close the row, use up a turn or add points.
    Item(Row::Chance).OnClick_BtnScore();
    Roll({1, 2, 3, 4, 5});
    sheet->ResetSectionViewScore();  // a new roll has started
    Item(Row::Chance).OnClick_BtnScore();
    EXPECT_TRUE(Item(Row::Chance).IsActiveBtnScore());
    EXPECT_EQ(DataHelper::turnCount, 0);
    EXPECT_EQ(model.Score().Value(), 0);
}

TEST_F(ScoreSheetTest, TooltipsAreRefusedWhileDisabledOpenOneAtATimeAndFadeAfterTwoSeconds)
{
    SectionItem& ones = Item(Row::Dice_1);
    SectionItem& straight = Item(Row::Small);
    SectionItem& chance = Item(Row::Chance);
    ones.OnClick_BtnTooltip();
    // A closed tooltip is recognised by its alpha of 0, not by an inactive object.
    EXPECT_EQ(ones.tooltipCanvasGroup->alpha, 0.0f);

    sheet->SetEnableTooltip(true);
    ones.OnClick_BtnTooltip();
    EXPECT_EQ(ones.tooltipCanvasGroup->alpha, 1.0f);
    EXPECT_EQ(ones.textTooltipInfo->text, "Ones: the sum of the dice showing 1.");
    // Half of the width beyond 100: a tooltip 300 wide would shift by 100. The left column shifts
    // right by this much, the right column shifts left, and the middle one stays centred.
    const float lean = (ones.tooltipRectTransform->rect().width - 100) * 0.5f;
    EXPECT_EQ(ones.tooltipRectTransform->anchoredPosition().x, lean);

    // The first tooltip has had just one of its two seconds, so its closing below comes from the
    // second one opening.
    Frames(60);
    straight.OnClick_BtnTooltip();  // the middle column
    EXPECT_EQ(ones.tooltipCanvasGroup->alpha, 0.0f);
    EXPECT_EQ(straight.tooltipCanvasGroup->alpha, 1.0f);
    EXPECT_EQ(straight.tooltipRectTransform->anchoredPosition().x, 0.0f);
    chance.OnClick_BtnTooltip();
    EXPECT_EQ(straight.tooltipCanvasGroup->alpha, 0.0f);
    EXPECT_EQ(chance.tooltipRectTransform->anchoredPosition().x, -lean);

    Frames(119);  // just under 2 s
    EXPECT_EQ(chance.tooltipCanvasGroup->alpha, 1.0f);
    // At 129 frames, 2.15 s, the fade is under way, and at 149 frames it is over. The time counts
    // from the opening of this tooltip, not of the earlier ones.
    Frames(10);
    EXPECT_GT(chance.tooltipCanvasGroup->alpha, 0.0f);
    EXPECT_LT(chance.tooltipCanvasGroup->alpha, 1.0f);
    Frames(20);
    EXPECT_EQ(chance.tooltipCanvasGroup->alpha, 0.0f);

    chance.OnClick_BtnTooltip();
    // Disabling closes an open tooltip at once, with no fade and no frame in between.
    sheet->SetEnableTooltip(false);
    EXPECT_EQ(chance.tooltipCanvasGroup->alpha, 0.0f);
}

TEST_F(ScoreSheetTest, FlyingScoresReachTheDisplayInUnscaledTimeWhilePaused)
{
    Write(Row::Yatzy, {5, 5, 5, 5, 5});
    // The first 70 points must land before the pause, so that the display starts from a known
    // value.
    Frames(90);
    ASSERT_EQ(model.ViewScore().Value(), 70);

    Roll({5, 5, 5, 5, 5});
    // Time almost stands still from here on. A flight in scaled time would not get anywhere within
    // the frames below.
    Time::SetTimeScale(0.00001f);
    Item(Row::Dice_5).OnClick_BtnScore();
    // The full 195 counts at the press: 70 from before, 25 for five fives and the 100 bonus. The
    // display still shows 70.
    EXPECT_EQ(model.Score().Value(), 70 + 25 + 100);
    const Text& points = *Item(Row::Dice_5).textMoveBtnViewScore;
    const Text& bonus = *Item(Row::Dice_5).textMoveYatzyBonus;
    EXPECT_EQ(points.text, "25");
    EXPECT_EQ(bonus.text, "+100");
    const Vector3 start = points.transform().position();

    Frames(57);  // 0.95 s
    EXPECT_TRUE(Active(&points));
    EXPECT_EQ(model.ViewScore().Value(), 70);
    const Vector3 target = scoreTarget->position();
    const Vector3 flying = points.transform().position();
    // Distances are taken in the plane of the canvas, and the text has to be nearer the score
    // target than where it took off.
    EXPECT_LT(std::hypot(flying.x - target.x, flying.y - target.y), std::hypot(start.x - target.x, start.y - target.y));

    // The bonus text arrives after the points, so the display climbs in two stages, to 95 and then
    // to 195.
    Frames(6);  // 1.05 s: the points have arrived
    EXPECT_EQ(model.ViewScore().Value(), 70 + 25);
    EXPECT_FALSE(Active(&points));
    EXPECT_TRUE(Active(&bonus));
    Frames(12);  // 1.25 s: the bonus too
    EXPECT_EQ(model.ViewScore().Value(), 70 + 25 + 100);
    EXPECT_FALSE(Active(&bonus));
}
