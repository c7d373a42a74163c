// The game page: the start of a match, the remaining-time banners, the
// status bar, the Yatzy overlay, the endings and the back key.
#include "GameSceneFixture.h"

#include "game/dice/DiceKeyboardController.h"
#include "game/dice/RollButtonController.h"
#include "game/dice/SheetSelection.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/EventSystem.h"
#include "game/dice/RollDiceController.h"
#include "game/dice/SectionController.h"
#include "game/dice/SectionItem.h"
#include "util/NumberFormat.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "screens/GameSceneController.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "screens/PausePopupController.h"
#include "screens/PausePopupLayout.h"
#include "screens/StatusBarController.h"

namespace brindo::testing {
namespace {

// Plays matches in the real game scene and checks what the page shows and when. A test enters
// through EnterGame, or through StartMatch when it needs the clock running, then moves simulated
// time on with Run or Frames and reads the page, its status bar and the navigation stack. Timed
// behaviour is mostly checked just before and just after the moment it is due. The derived
// fixtures change the playing time, leave the tutorial unseen or add key presses.
class GamePageTest : public GameSceneTest {
protected:
    explicit GamePageTest(int playTime = 300, bool tutorialSeen = true) : GameSceneTest(playTime, tutorialSeen) {}

    // Needs an open page, since Page() is dereferenced without a check.
    StatusBarController& Bar() { return *Page()->statusBarController; }

    // Runs until the clock has run out, writing down every banner text as it appears.
    std::vector<std::string> BannersUntilTimeUp(double frame)
    {
        std::vector<std::string> banners;
        std::string shown;
        // The frame limit ends the loop if the match does not finish; at 0.05 seconds a frame it
        // allows 1000 seconds, well above the longest playing time of 300.
        for (int i = 0; i < 20000 && !Master().IsGameOver(); ++i) {
            Frames(1, frame);
            const std::string& text = Page()->leftTimeText->text;
            // A text is recorded when it differs from the last one, so a banner that stays up for
            // many frames is listed once and an empty text at the start is left out.
            if (text != shown) banners.push_back(shown = text);
        }
        return banners;
    }
};

TEST_F(GamePageTest, TheMatchStartsAfterTheReadyAndStartOverlays)
{
    GamePageController& page = EnterGame();
    EXPECT_FALSE(page.IsCompleteStartAni());
    EXPECT_TRUE(page.readyAni->gameObject().activeSelf());
    EXPECT_FALSE(page.cheatObj->activeSelf());
    EXPECT_EQ(Bar().textTurn->text, "0/13");
    // Read before the overlays finish, so the exact comparison below shows that the clock has not
    // ticked at all.
    const float full = Master().timeManager().LeftTime();
    Run(1.2);
    EXPECT_FALSE(page.readyAni->gameObject().activeSelf());
    EXPECT_TRUE(page.startAni->gameObject().activeSelf());
    EXPECT_EQ(Master().timeManager().LeftTime(), full) << "the clock waits for the overlays";
    // Now 2.7 seconds in, both overlays are over and the clock has begun to run down.
    Run(1.5);
    EXPECT_TRUE(page.IsCompleteStartAni());
    EXPECT_FALSE(page.startAni->gameObject().activeSelf());
    EXPECT_LT(Master().timeManager().LeftTime(), full);
    EXPECT_EQ(page.rollButtonController().canvasGroup->alpha, 1.0f);
    EXPECT_EQ(Bar().gameObject().GetComponent<CanvasGroup>()->alpha, 1.0f);
    EXPECT_EQ(DataHelper::gamePageController.Get(), &page);
    EXPECT_EQ(CountOnStack("GamePage"), 1) << "a scene entered through the navigator opens its page once";
    EXPECT_EQ(&SceneContainer().Resolve<Camera>(GameSceneController::UI_CAMERA_ID), nav.ViewCamera());
}

TEST_F(GamePageTest, OpenedDirectlyTheSceneOpensItsPageItself)
{
    // Loading the scene directly bypasses the navigator, so no one has asked for the page; a stack
    // of exactly one view also rules out opening it twice.
    engine.scenes().LoadScene(GameScene::NAME);
    Run(0.5);
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(nav.ViewStack().size(), 1u);
    EXPECT_TRUE(Page()->readyAni->gameObject().activeSelf());
}

class GamePageFirstMatchTest : public GamePageTest {
protected:
    // Passing false leaves the review key deleted, which is what makes the page open the tutorial.
    GamePageFirstMatchTest() : GamePageTest(300, false) {}
};

TEST_F(GamePageFirstMatchTest, TheFirstMatchWaitsForTheTutorialAndRecordsItAsSeen)
{
    GamePageController& page = EnterGame();
    Run(0.3);
    EXPECT_EQ(nav.GetTopViewName(), "TutorialPopup");
    // In a match without the tutorial both overlays are over within 2.7 seconds, so after 3 more
    // seconds their absence is due to the open popup.
    Run(3);
    EXPECT_FALSE(page.readyAni->gameObject().activeSelf()) << "the overlays wait for the tutorial";
    EXPECT_FALSE(TutorialPopupController::CheckTutorialReview());
    // Closing the popup, not opening it, records the tutorial as seen and lets the ready overlay
    // start.
    NavigationHelper::Pop();
    Run(0.2);
    EXPECT_TRUE(TutorialPopupController::CheckTutorialReview());
    EXPECT_TRUE(page.readyAni->gameObject().activeSelf());
}

// A playing time in seconds and the banner texts expected from it, in order of appearance.
struct BannerCase {
    int playTime;
    std::vector<std::string> banners;
};

class GamePageBannerTest : public GamePageTest, public ::testing::WithParamInterface<BannerCase> {
protected:
    // The parameter is already available in the constructor, and it has to be used there because
    // the base fixture sets the playing time before a scene is built.
    GamePageBannerTest() : GamePageTest(GetParam().playTime) {}
};

TEST_P(GamePageBannerTest, BannersAppearAtWholeMinutesAndTheLastTensOfSeconds)
{
    StartMatch();
    EXPECT_EQ(BannersUntilTimeUp(0.05), GetParam().banners);
}

// The full minute at the start gets no banner: 300 seconds begin with the 4-minute text and 90
// seconds with the 1-minute text.
INSTANTIATE_TEST_SUITE_P(
    PlayTimes, GamePageBannerTest,
    ::testing::Values(BannerCase{300,
                                 {"4 Minutes Left!", "3 Minutes Left!", "2 Minutes Left!", "1 Minute Left!",
                                  "30 Seconds Left!", "20 Seconds Left!", "10 Seconds Left!"}},
                      // The ten-second band of the start shows at once: ceil(25 / 10) = 3.
                      BannerCase{25, {"30 Seconds Left!", "20 Seconds Left!", "10 Seconds Left!"}},
                      BannerCase{90, {"1 Minute Left!", "30 Seconds Left!", "20 Seconds Left!", "10 Seconds Left!"}}));

TEST_F(GamePageTest, ANewBannerCompletesTheRunningFadeAndStartsAFreshOne)
{
    GamePageController& page = StartMatch();
    page.PlayLeftTime(3, "X_RemainMs");
    Run(0.5);
    const float midway = page.leftTimeCanvasGroup->alpha;
    EXPECT_GT(midway, 0.5f);
    // The second banner arrives half a second into the first fade. One second later the old fade
    // would be 1.5 seconds in and past its peak, so an alpha above 0.9 shows that the fade was
    // restarted.
    page.PlayLeftTime(20, "X_RemainS");
    EXPECT_EQ(page.leftTimeText->text, "20 Seconds Left!");
    Run(1.0);
    EXPECT_GT(page.leftTimeCanvasGroup->alpha, 0.9f) << "a fresh fade is at its peak after one second";
    // The fresh fade is now 2.1 seconds old and has to be fully out.
    Run(1.1);
    EXPECT_EQ(page.leftTimeCanvasGroup->alpha, 0.0f);
}

// Fractions of a second are dropped, not rounded: 61.5 reads 01:01 and 59.99 reads 00:59.
TEST_F(GamePageTest, TheClockShowsMinutesAndSecondsAndWarnsBelowTenSeconds)
{
    EXPECT_EQ(StatusBarController::FormatClock(300), "05:00");
    EXPECT_EQ(StatusBarController::FormatClock(61.5f), "01:01");
    EXPECT_EQ(StatusBarController::FormatClock(59.99f), "00:59");
    EXPECT_EQ(StatusBarController::FormatClock(0), "00:00");

    StartMatch();
    GameObject& warning = *Bar().imageTimeBarWarningObj;
    // Both ends are exclusive: the warning is off at exactly 10, on at 9.99 and at 0.01, and off
    // again at 0.
    const std::vector<std::pair<float, bool>> steps{{10, false}, {9.99f, true}, {5, true}, {0.01f, true}, {0, false}};
    for (const auto& [seconds, on] : steps) {
        // Feeds the bar by hand with no frame in between, so the running clock cannot overwrite
        // the value before it is checked.
        Bar().TimeSubscribe(seconds);
        EXPECT_EQ(warning.activeSelf(), on) << seconds;
    }
    EXPECT_EQ(Bar().timeText->text, "00:00");
}

TEST_F(GamePageTest, TheScoreCountsUpByAStepThatFollowsTheGap)
{
    // Pairs of gap and step placed on both sides of the limits at 20, 50 and 100; from 100 on the
    // step stays 10.
    const std::vector<std::pair<int, int>> steps{{1, 2},  {19, 2}, {20, 4},  {49, 4},
                                                 {50, 8}, {99, 8}, {100, 10}, {150, 10}};
    for (const auto& [gap, step] : steps) EXPECT_EQ(StatusBarController::CountUpStep(gap, 0), step) << gap;

    StartMatch();
    Master().AddViewScore(15);
    std::vector<std::string> shown;
    for (int i = 0; i < 9; ++i) Frames(1, FRAME), shown.push_back(Bar().scoreText->text);
    // A gap of 15 counts by 2. After 14 a full step would give 16, so the count is capped at the
    // target and stays there.
    EXPECT_EQ(shown, (std::vector<std::string>{"2", "4", "6", "8", "10", "12", "14", "15", "15"}));
    // The target becomes 150 and the gap of 135 gives a step of 10, so the first frame shows 25.
    // Twelve more reach 145 and the thirteenth is capped at 150. The step has to be kept for the
    // whole count: chosen anew in each frame it would drop to 8 and then 4, and the score would be
    // at 119 by then.
    Master().AddViewScore(135);
    Frames(1, FRAME);
    EXPECT_EQ(Bar().scoreText->text, "25");
    Frames(13, FRAME);
    EXPECT_EQ(Bar().scoreText->text, "150");
    // Further frames must not push the count past its target.
    Frames(5, FRAME);
    EXPECT_EQ(Bar().scoreText->text, "150");
}

TEST_F(GamePageTest, AddedTimeFlashesAndFillsTheBar)
{
    StartMatch();
    Page()->OnClick_CheatAddTime(30);
    EXPECT_EQ(Bar().addTimeText->text, "+30");
    Frames(1, FRAME);
    // Taken between two frames, because the bar filled in the next one shows the time as it stood
    // here. With more than 300 seconds left the ratio is above 1, and the fill amount is expected
    // to follow it.
    const float left = Master().timeManager().LeftTime();
    EXPECT_GT(left, 300);
    Frames(1, FRAME);
    EXPECT_NEAR(Bar().imageTimeBar->fillAmount, left / 300.0f, 1e-4) << "the bar shows the time left at the frame's start";
}

TEST_F(GamePageTest, TheYatzyOverlayMutesTheTooltipsForThreeSeconds)
{
    GamePageController& page = StartMatch();
    SectionController& sheet = page.sectionController();
    // Tooltips are turned on first; otherwise finding them off during the overlay would prove
    // nothing.
    sheet.SetEnableTooltip(true);
    page.PlayYatzyAni(true);
    EXPECT_TRUE(page.yatzyAni->gameObject().activeSelf());
    EXPECT_FALSE(sheet.GetEnableTooltip());
    // The checks at 2.9 and 3.1 seconds enclose the three-second limit.
    Run(2.9);
    EXPECT_FALSE(sheet.GetEnableTooltip());
    Run(0.2);
    EXPECT_TRUE(sheet.GetEnableTooltip());
    EXPECT_FALSE(page.yatzyAni->gameObject().activeSelf());
}

TEST_F(GamePageTest, EachEndingPlaysItsOverlayThenOpensTheResult)
{
    struct Ending {
        GameOverReason reason;
        // A pointer to member, because every round gets a new page and the overlay has to be read
        // from that one.
        TweenAnimation* GamePageController::*overlay;
        double resultAfter;
    };
    for (const Ending& ending : {Ending{GameOverReason::TimeUp, &GamePageController::timesUpAni, 1.5},
                                 Ending{GameOverReason::Force, &GamePageController::gameOverAni, 1.5},
                                 Ending{GameOverReason::Clear, &GamePageController::clearAni, 2.5}}) {
        GamePageController& page = StartMatch();
        Master().FlushGameOverReason(ending.reason);
        // Stops 0.2 seconds before the result is due, and the next run ends 0.2 seconds after. For
        // a clear that means no result at 2.3 seconds and one at 2.7.
        Run(ending.resultAfter - 0.2);
        EXPECT_TRUE((page.*ending.overlay)->gameObject().activeSelf()) << static_cast<int>(ending.reason);
        EXPECT_EQ(CountOnStack("ResultPopup"), 0);
        Run(0.4);
        EXPECT_EQ(CountOnStack("ResultPopup"), 1) << static_cast<int>(ending.reason);
        // Leaving the scene removes the old page. EnterGame waits until a page exists, so a page
        // left over would be taken for the new one.
        NavigationHelper::ChangeScene(NavigationHelper::Scene::Blank, nullptr, TransitionType::None);
        Run(0.2);
    }
}

TEST_F(GamePageTest, AWholeMatchPlayedToTheLastRowEndsInAClearAndItsResult)
{
    GamePageController& page = StartMatch();
    SectionController& sheet = page.sectionController();
    for (int turn = 0; turn < GameDefine::MAX_TURN_COUNT; ++turn) {
        page.rollButtonController().OnClock_Roll();
        Run(0.1);
        // Physics decides how long a roll takes, so the flag is polled; 600 frames cap the wait at
        // 10 seconds.
        for (int i = 0; i < 600 && !Dice().rollDiceController->isLastRollMoveComplete; ++i) Frames(1, FRAME);
        Run(0.1);
        SectionItem* open = nullptr;
        for (SectionItem* row : sheet.sectionItemList()) {
            // The bonus row is skipped because it is not a row the player writes. The first
            // remaining row with an active score button is taken, so each turn fills one row.
            const bool writable = row->sectionItemType() != eSectionItemType::SubTotalBonus;
            if (open == nullptr && writable && row->IsActiveBtnScore()) open = row;
        }
        ASSERT_NE(open, nullptr) << "turn " << turn;
        open->OnClick_BtnScore();
        Run(1.5);
        EXPECT_EQ(Bar().textTurn->text, std::to_string(turn + 1) + "/13");
    }
    EXPECT_EQ(Master().GameOver().Value(), GameOverReason::Clear);
    // The result follows a clear after about 2.5 seconds.
    Run(3);
    ResultPopupController* result = Result();
    ASSERT_NE(result, nullptr);
    Run(2);
    GameViewModel& score = SceneContainer().Resolve<GameViewModel>();
    // A match cleared before the time is up earns a time score, and the total on the popup has to
    // agree with the model that holds it.
    EXPECT_GT(score.GetScoreByType(ScoreType::Time), 0);
    EXPECT_NE(result->remaintTimeText->text, "0.0s");
    EXPECT_EQ(result->totalScoreText->text, FormatNumber("{0:N0}", score.Score().Value()));
    EXPECT_EQ(Bar().scoreText->text, FormatNumber("{0:N0}", score.ViewScore().Value()));
}

TEST_F(GamePageTest, AClearDuringTheTimeUpOverlayOpensExactlyOneResult)
{
    GamePageController& page = StartMatch();
    Master().FlushGameOverReason(GameOverReason::TimeUp);
    // The clear comes 0.5 seconds into the time-up sequence, whose own result would be due at 1.5.
    Run(0.5);
    Master().FlushGameOverReason(GameOverReason::Clear);
    EXPECT_FALSE(page.timesUpAni->gameObject().activeSelf());
    // At 1.7 seconds the time-up result would already be open if the clear had not taken over.
    Run(1.2);
    EXPECT_TRUE(page.clearAni->gameObject().activeSelf());
    EXPECT_EQ(CountOnStack("ResultPopup"), 0) << "the time-up sequence leaves the result to the clear";
    // The clear's result is due at 0.5 + 2.5 = 3 seconds and this check falls at 3.7. The later
    // one, at 6.7, would catch a second popup opened late.
    Run(2.0);
    EXPECT_EQ(CountOnStack("ResultPopup"), 1);
    Run(3.0);
    EXPECT_EQ(CountOnStack("ResultPopup"), 1);
}

TEST_F(GamePageTest, FinishingFromThePausePopupDuringTheTimeUpOverlayEndsNothingAgain)
{
    Resources::RegisterTemplate(std::string(VIEW_FOLDER) + "/PausePopup", &PausePopupLayout::Build);
    // Zero failures, so the first submission succeeds and a second line in the log could not be a
    // retry.
    BeginPlatformMatch(0);
    LogLines log;
    GamePageController& page = StartMatch();
    GameViewModel& score = SceneContainer().Resolve<GameViewModel>();
    Master().FlushGameOverReason(GameOverReason::TimeUp);
    // The pause has to open before the result does, which is 1.5 seconds after the time is up.
    Run(0.3);
    nav.ProcessBackKey();
    Run(0.5);
    auto* pause = NavigationHelper::GetViewController<PausePopupController>(NavigationHelper::Popup::PausePopup);
    ASSERT_NE(pause, nullptr);
    pause->OnClick_Finish();
    EXPECT_EQ(Master().GameOver().Value(), GameOverReason::TimeUp) << "a finish after the end is ignored";
    // Long enough for a second ending to play its overlay and open another result, had the finish
    // started one.
    Run(6);
    EXPECT_TRUE(page.timesUpAni->gameObject().activeSelf());
    EXPECT_FALSE(page.gameOverAni->gameObject().activeSelf());
    EXPECT_EQ(CountOnStack("ResultPopup"), 1);
    EXPECT_EQ(log.Count("GameOver after Reason "), 1);
    EXPECT_EQ(log.Count("점수 제출 성공."), 1) << "the score is submitted once";
    // No time was left at the end, so no time score is given.
    EXPECT_EQ(score.GetScoreByType(ScoreType::Time), 0);
}

TEST_F(GamePageTest, TheBackKeyAndThePauseButtonOpenThePausePopup)
{
    StartMatch();
    nav.ProcessBackKey();
    Run(0.2);
    EXPECT_EQ(nav.GetTopViewName(), "PausePopup");
    NavigationHelper::Pop();
    Run(0.2);
    // Calls the button's listeners directly, without a pointer event. The popup from the back key
    // was popped before, so the one found next comes from the button.
    Bar().pauseButton->onClick.Invoke();
    Run(0.2);
    EXPECT_EQ(nav.GetTopViewName(), "PausePopup");
}

TEST_F(GamePageTest, AResizedScreenRefitsTheCameraSoTheTrayAndTheKeptRowShowWhole)
{
    StartMatch();
    Camera* camera = Camera::FindWithTag(Camera::GAME_CAMERA_TAG);
    ASSERT_NE(camera, nullptr);
    // Projects the left and right edges of an object, measured from its centre, into the viewport,
    // where 0 and 1 are the screen's sides. Height is not checked.
    auto showsWhole = [camera](const char* object, float halfWidth) {
        const Vector3 centre = GameObject::Find(object)->transform().position();
        const float left = camera->WorldToViewportPoint(centre - Vector3{halfWidth, 0, 0}).x;
        const float right = camera->WorldToViewportPoint(centre + Vector3{halfWidth, 0, 0}).x;
        return left >= 0 && right <= 1;
    };
    const float trayHalfWidth = 2.5f;
    const float keptRowHalfWidth = 2.4f;  // two slot spacings and half a die from the middle slot
    // The sizes run from a narrow portrait, 400 by 1000, to landscape; a frame after each change
    // gives the camera time to refit.
    for (const auto& [width, height] : {std::pair{400, 1000}, std::pair{540, 1170}, std::pair{540, 960}, std::pair{960, 540}}) {
        Screen::SetSize(width, height);
        Frames(1, FRAME);
        EXPECT_TRUE(showsWhole("DiceTray", trayHalfWidth)) << width << "x" << height;
        EXPECT_TRUE(showsWhole("KeptRow", keptRowHalfWidth)) << width << "x" << height;
    }
    // The screen size is shared by all tests, so the default has to be put back.
    Screen::SetSize(Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT);
}

class GamePageKeysTest : public GamePageTest {
protected:
    // The key stays down for one frame and up for another, so that pressing the same key again
    // counts as a new press.
    void Press(KeyCode key)
    {
        engine.input().KeyDown(key);
        Frames(1, FRAME);
        engine.input().KeyUp(key);
        Frames(1, FRAME);
    }

    // Counts dice by their pictures in the kept row. A hidden die may keep its renderer, so the
    // disabled ones are removed. The row has to exist in the scene.
    [[nodiscard]] std::vector<SpriteRenderer*> ShownDice() const
    {
        std::vector<SpriteRenderer*> all;
        GameObject::Find("KeptRow")->GetComponentsInChildren(all);
        std::erase_if(all, [](SpriteRenderer* picture) { return !picture->enabled(); });
        return all;
    }

    EventSystem events;
};

TEST_F(GamePageKeysTest, AWholeMatchPlayedWithKeysAloneEndsInAClear)
{
    GamePageController& page = StartMatch();
    for (int turn = 0; turn < GameDefine::MAX_TURN_COUNT; ++turn) {
        Press(KeyCode::Space);
        for (int i = 0; i < 600 && !Dice().rollDiceController->isLastRollMoveComplete; ++i) Frames(1, FRAME);
        Run(0.1);
        // Holding one die in the first turn is enough to show that the number keys reach the
        // match.
        if (turn == 0) {
            Press(KeyCode::Alpha1);
            EXPECT_TRUE(Dice().match()->IsHeld(0));
        }
        // The arrow selects a row on the sheet and Return writes it, which moves the turn counter
        // on by one.
        Press(KeyCode::RightArrow);
        Press(KeyCode::Return);
        Run(1.5);
        EXPECT_EQ(Bar().textTurn->text, std::to_string(turn + 1) + "/13") << "turn " << turn;
    }
    EXPECT_EQ(Master().GameOver().Value(), GameOverReason::Clear);
    // With the match over, no row may stay selected.
    EXPECT_EQ(page.keyboard->selectedRow(), SheetSelection::NONE);
}

TEST_F(GamePageKeysTest, ThePauseHidesTheBoardAndTakesTheKeysUntilTheMatchResumes)
{
    Resources::RegisterTemplate(std::string(VIEW_FOLDER) + "/PausePopup", &PausePopupLayout::Build);
    GamePageController& page = StartMatch();
    Press(KeyCode::Space);
    for (int i = 0; i < 600 && !Dice().rollDiceController->isLastRollMoveComplete; ++i) Frames(1, FRAME);
    const std::size_t shown = ShownDice().size();
    // With no dice shown beforehand, the check for an empty row during the pause would pass
    // without proving anything.
    ASSERT_GT(shown, 0u);

    Press(KeyCode::Escape);
    Run(0.5);
    ASSERT_EQ(nav.GetTopViewName(), "PausePopup");
    EXPECT_TRUE(page.sectionController().IsHidden());
    EXPECT_TRUE(ShownDice().empty());
    // Both keys would change the match if they got through: one would hold the first die, the
    // other would lower the rolls left from 2 to 1.
    Press(KeyCode::Alpha1);
    Press(KeyCode::Space);
    EXPECT_FALSE(Dice().match()->IsHeld(0));
    EXPECT_EQ(Dice().match()->RollsLeft(), 2);

    auto* pause = NavigationHelper::GetViewController<PausePopupController>(NavigationHelper::Popup::PausePopup);
    ASSERT_NE(pause, nullptr);
    pause->OnClick_Resume();
    Run(0.5);
    EXPECT_FALSE(page.sectionController().IsHidden());
    EXPECT_EQ(ShownDice().size(), shown);
    // The same key that was ignored during the pause now holds the die, so it was the popup that
    // took it.
    Press(KeyCode::Alpha1);
    EXPECT_TRUE(Dice().match()->IsHeld(0));
}

// The page learns what covers it only when a key goes down: a screen that
// came over it while no key was pressed still takes the very first press.
TEST_F(GamePageKeysTest, AScreenThatCameOverThePageTakesTheFirstKeyAfterIt)
{
    StartMatch();
    // The cover is a plain canvas that the navigator does not know, so the page cannot learn of it
    // from the view stack.
    GameObject& cover = UIFactory::CreateCanvas("Cover", 100);
    UIFactory::CreateImage("Blocker", cover.transform()).rectTransform().Stretch();
    Button& close = UIFactory::CreateButton("Close", cover.transform(), "Close");
    Run(0.5);

    // The first key since the cover appeared. All three rolls must still be there afterwards.
    Press(KeyCode::Space);
    EXPECT_EQ(Dice().match()->RollsLeft(), 3) << "the covered match does not roll";
    Press(KeyCode::Tab);
    EXPECT_EQ(events.currentSelectedGameObject(), &close.gameObject()) << "the keys move the cover's focus";

    GameObject::Destroy(cover);
    // Gives the destroyed cover time to go before the next key is pressed.
    Run(0.5);
    Press(KeyCode::Space);
    EXPECT_EQ(Dice().match()->RollsLeft(), 2) << "uncovered, the first press rolls";
}

} // namespace
} // namespace brindo::testing
