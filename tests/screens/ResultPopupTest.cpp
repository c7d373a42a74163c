// The result popup: records shown and saved, the total's count-up, the
// reveal of new records, submission with its retries and fallback, and the
// way back to the platform.
#include "GameSceneFixture.h"

#include "platform/rx/MessageBroker.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/ResultMessages.h"
#include "screens/SubmitButton.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace brindo::testing {
namespace {

// Presses a submit button late in the frame it was armed for: after the frame's countdown tick.
class LatePress final : public Component {
public:
    Handle<SubmitButton> target;
    void LateUpdate() override
    {
        // Clearing the handle after the press makes it a single press, and the null check lets the
        // component sit in the scene with nothing to press.
        if (SubmitButton* button = target.Get()) button->OnClick();
        target = {};
    }
};

// Tests set the records and the platform's behaviour first, then call FinishWith, because the
// popup has already compared and saved the records by the time it is returned.
class ResultPopupTest : public GameSceneTest {
protected:
    // Plays a match to a time-up with `score` written (as a sheet row would)
    // and runs until the result popup is open.
    ResultPopupController& FinishWith(int score)
    {
        StartMatch();
        // A zero score writes no score at all, so the popup is also tested for a match in which
        // nothing was scored.
        if (score > 0) Master().AddScore(score, ScoreType::Section);
        Master().FlushGameOverReason(GameOverReason::TimeUp);
        // The popup opens some frames after the game-over reason is flushed. The limit of 200
        // frames turns a popup that never opens into a failed expectation instead of an endless
        // loop.
        for (int i = 0; i < 200 && Result() == nullptr; ++i) Frames(1, FRAME);
        EXPECT_NE(Result(), nullptr);
        return *Result();
    }

    PeriodScore& Records() { return SceneContainer().Resolve<GameViewModel>().PeriodScore(); }

    // Changes the bundle in memory, without saving it here. Any values found in the file later
    // were therefore written by the popup.
    void SetRecords(std::int64_t today, std::int64_t weekly, std::int64_t all)
    {
        auto records = BundleSystem::Instance().GetBundle<PeriodScore>();
        records->todayScore = today;
        records->weeklyScore = weekly;
        records->allScore = all;
    }

    // Runs until the popup's total stops moving, writing down every value it showed.
    std::vector<std::string> TotalsShown(ResultPopupController& popup)
    {
        // The first entry is the text before any further frame runs, which is how a test can see
        // the starting "0".
        std::vector<std::string> shown{popup.totalScoreText->text};
        for (int i = 0; i < 300; ++i) {
            Frames(1, FRAME);
            // A value that stays for several frames is noted once, so the list's length counts
            // distinct totals, not frames. The loop runs its full 300 frames even after the total
            // has settled.
            if (popup.totalScoreText->text != shown.back()) shown.push_back(popup.totalScoreText->text);
        }
        return shown;
    }

    // Runs `seconds` of game time, or until the result popup is gone.
    void RunWhileOpen(double seconds)
    {
        for (double passed = 0; passed < seconds && Result() != nullptr; passed += FRAME) Frames(1, FRAME);
    }

    LogLines log;
};

TEST(ResultPopupStep, TheTotalGrowsByOneOrByTheScoreOverTheSteps)
{
    // With 15 steps per line, three lines give 45 steps. 30 / 45 is below one and is raised to 1,
    // or the total would never move; 100 / 45 = 2.2 gives 2 and 1000 / 45 = 22.2 gives 22.
    const float threeLines = 3 * ResultPopupController::COUNT_STEPS_PER_LINE;
    EXPECT_EQ(ResultPopupController::TotalScoreStep(30, threeLines), 1);
    EXPECT_EQ(ResultPopupController::TotalScoreStep(45, threeLines), 1);
    EXPECT_EQ(ResultPopupController::TotalScoreStep(100, threeLines), 2);
    EXPECT_EQ(ResultPopupController::TotalScoreStep(1000, threeLines), 22);
}

TEST_F(ResultPopupTest, ShowsTheMatchAndTheRecordsAsTheyStoodThenSavesThem)
{
    // 130 will beat today's 120 but neither 150 nor 400, so exactly one of the three marks may
    // appear.
    SetRecords(120, 150, 400);
    ResultPopupController& popup = FinishWith(130);
    EXPECT_EQ(popup.todayScoreText->text, "120");
    EXPECT_EQ(popup.weeklyScoreText->text, "150");
    EXPECT_EQ(popup.allScoreText->text, "400");
    EXPECT_EQ(popup.scoreText->text, "130");
    EXPECT_EQ(popup.subTotalBonusText->text, "0");
    EXPECT_EQ(popup.remaintTimeText->text, "0.0s");
    EXPECT_FALSE(popup.todayNewMarkImage->gameObject().activeSelf());

    // Reads the file from disk while the labels still show the old 120, which proves that saving
    // does not wait for the reveal.
    const auto saved = nlohmann::json::parse(std::ifstream(dataFolder / GameDefines::PeriodScoreBundleName));
    EXPECT_EQ(saved["todayScore"], 130) << "the records are saved as the popup opens";
    EXPECT_EQ(saved["weeklyScore"], 150);

    Run(1.3);
    EXPECT_EQ(popup.todayScoreText->text, "130");
    EXPECT_TRUE(popup.todayNewMarkImage->gameObject().activeSelf());
    EXPECT_FALSE(popup.weeklyNewMarkImage->gameObject().activeSelf());
    EXPECT_FALSE(popup.allNewMarkImage->gameObject().activeSelf());
}

TEST_F(ResultPopupTest, AScoreEqualToARecordIsNoNewRecord)
{
    // Covers both sides of the limit: 200 equals two of the records and falls one short of the
    // third. A record has to be beaten, not matched.
    SetRecords(200, 200, 201);
    ResultPopupController& popup = FinishWith(200);
    Run(1.5);
    EXPECT_FALSE(popup.todayNewMarkImage->gameObject().activeSelf());
    EXPECT_FALSE(popup.weeklyNewMarkImage->gameObject().activeSelf());
    EXPECT_FALSE(popup.allNewMarkImage->gameObject().activeSelf());
    EXPECT_FALSE(Records().IsNewRecordToday);
}

TEST_F(ResultPopupTest, TheTotalCountsUpInTheFixedStepAndStopsAtTheScore)
{
    ResultPopupController& popup = FinishWith(1000);
    const std::vector<std::string> shown = TotalsShown(popup);
    // Five score lines: 75 steps of 13, never past the score.
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[0], "0");
    EXPECT_EQ(shown[1], "13");
    EXPECT_EQ(shown[2], "26");
    EXPECT_EQ(shown.back(), "1,000");
    // 1000 / 75 = 13.3 gives steps of 13. The values are the starting 0, then 76 steps up to 988,
    // then 1,000, because a 77th full step would reach 1,001 and is cut to the score: 1 + 76 + 1 =
    // 78.
    EXPECT_EQ(shown.size(), 78u);
}

TEST_F(ResultPopupTest, AScoreOfZeroShowsZeroAtOnceAndIsStillSubmitted)
{
    // The argument is how many submissions the platform fails before it accepts one, and it has to
    // be set before the match ends. Here the first attempt succeeds.
    BeginPlatformMatch(0);
    ResultPopupController& popup = FinishWith(0);
    // Besides collecting the totals, this call runs the frames in which the submission completes,
    // so the checks below depend on it coming first.
    EXPECT_EQ(TotalsShown(popup), std::vector<std::string>{"0"});
    EXPECT_TRUE(popup.IsSubmitComplete());
    EXPECT_EQ(log.Count("점수 제출 성공."), 1);
}

TEST_F(ResultPopupTest, TenFailuresThenSuccessMakeElevenSubmissionsWithoutTheFallback)
{
    std::vector<int> attempts;
    std::vector<std::int64_t> today;
    // Subscribed before the match so that the first attempt is not missed. The vectors are
    // declared earlier than the subscriptions that write to them, so they are destroyed later.
    const Subscription submits = MessageBroker::Default().Receive<ScoreSubmitMessage>().Subscribe(
        [&](const ScoreSubmitMessage& submit) {
            EXPECT_EQ(submit.score, 77);
            attempts.push_back(submit.attempt);
        });
    const Subscription records = MessageBroker::Default().Receive<RecordsAppliedMessage>().Subscribe(
        [&](const RecordsAppliedMessage& applied) { today.push_back(applied.todayScore); });
    BeginPlatformMatch(10);
    ResultPopupController& popup = FinishWith(77);
    // Ten retries at the 0.5 s named in the failure message take about 5 s, so 8 s leaves room for
    // the eleventh attempt.
    RunWhileOpen(8);
    EXPECT_TRUE(popup.IsSubmitComplete());
    EXPECT_EQ(popup.CurrentRetryCount(), 10);
    EXPECT_EQ(log.Count("점수 제출 실패, 원인: "), 10);
    EXPECT_EQ(log.Count("[ForceSubmitScore]"), 0);
    EXPECT_EQ(attempts, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    // The records are applied a single time, however many attempts the submission took.
    EXPECT_EQ(today, std::vector<std::int64_t>{77});
}

TEST_F(ResultPopupTest, ElevenFailuresFallBackToThePlatformsResultsOnce)
{
    // One failure more than in the test above: the eleventh attempt is the last one, and its
    // failure leads to the fallback instead of another retry.
    BeginPlatformMatch(11);
    FinishWith(77);
    EXPECT_EQ(ResultPopupController::FailureMessage("busy", 3),
              "점수 제출 실패, 원인: busy, 재시도 횟수: 3, 0.5초 후 점수 제출 재시도.");
    RunWhileOpen(8);
    // Keeps the clock running after the popup has gone, so that a second fallback or a late retry
    // would still show up in the counts below.
    Run(1);
    EXPECT_EQ(log.Count("점수 제출 실패, 원인: "), 11);
    EXPECT_EQ(log.Count("[ForceSubmitScore]"), 1);
    EXPECT_EQ(log.Count("점수 제출 성공."), 0);
    EXPECT_EQ(TournamentPlatform::Main().CurrentScreen().Value(), TournamentScreen::Results);
}

TEST_F(ResultPopupTest, AfterSuccessTheSubmitButtonCountsDownAndReturnsOnce)
{
    BeginPlatformMatch(0);
    ResultPopupController& popup = FinishWith(50);
    SubmitButton& submit = *popup.submitButton;
    EXPECT_FALSE(submit.gameObject().activeSelf()) << "hidden until the score lines are in and the score is submitted";
    Run(1.0);
    EXPECT_TRUE(submit.gameObject().activeSelf());
    EXPECT_GT(submit.autoSubmitTimeImage->fillAmount, 0.9f);
    EXPECT_GT(submit.transform().localScale().x, 0.5f) << "the button is revealed";
    // Half of the image is left after about 7.5 s more, so the fill follows the time remaining.
    // The wide tolerance absorbs the moment at which the countdown began.
    Run(7.5);
    EXPECT_NEAR(submit.autoSubmitTimeImage->fillAmount, 0.5f, 0.1f);
    nav.ProcessBackKey();
    Run(0.1);
    EXPECT_NE(Result(), nullptr) << "the back key does not close the result";
    // Nobody presses the button here: the countdown runs out by itself and must lead to the same
    // return as a press.
    RunWhileOpen(10);
    EXPECT_EQ(log.Count("[ReturnToSkillz]"), 1);
}

TEST_F(ResultPopupTest, APressInTheFrameTheCountdownEndsReturnsOnce)
{
    BeginPlatformMatch(0);
    ResultPopupController& popup = FinishWith(50);
    Run(1.0);
    SubmitButton& submit = *popup.submitButton;
    // The running countdown is stopped before its length changes and then started again, so the
    // new length applies from the start. At 0.01 s it runs out in the single frame that follows.
    submit.StopTimer();
    submit.autoSubmitTime = 0.01f;
    submit.StartTimer();
    // Both the expired countdown and the press ask to return in the same frame. The log line at
    // the end must still appear once.
    GameObject::Create("Presser").AddComponent<LatePress>().target = &submit;
    Frames(1, FRAME);
    RunWhileOpen(2);
    EXPECT_EQ(log.Count("[ReturnToSkillz]"), 1);
}

} // namespace
} // namespace brindo::testing
