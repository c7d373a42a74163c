/*
 * Runs the end-of-match screen. OnPush shows the old best scores, applies the match to them,
 * publishes and saves the result, then sets three things going side by side: the total's count-up
 * in FixedUpdate, the delayed reveal of new records in DirectionAsync, and the score submission
 * with its retries. The submit button's timer waits for two events that can come in either order,
 * a successful submission and the end of the last score line's animation. Construct has to run
 * before the first push, because the view model and the time manager are used without null checks.
 */
#include "screens/ResultPopupController.h"

#include "apphelpers/AudioHelper.h"
#include "apphelpers/DataHelper.h"
#include "apphelpers/MMVibrationHelper.h"
#include "game/GameViewModel.h"
#include "game/PeriodScore.h"
#include "game/TimeManager.h"
#include "game/rules/GameDefine.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/rx/MessageBroker.h"
#include "platform/tournament/TournamentPlatform.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/ResultMessages.h"
#include "screens/SubmitButton.h"
#include "storage/BundleSystem.h"
#include "toolkit/Log.h"
#include "tournament/SkillzGameController.h"
#include "util/NumberFormat.h"
#include "util/TweenExt.h"

#include <cmath>
#include <cstdint>

namespace brindo {
namespace {

constexpr float REVEAL_DELAY_SECONDS = 1.2f;
constexpr float REVEAL_STEP_SECONDS = 0.1f;
constexpr float WAIT_POLL_SECONDS = 0.1f;

// Labels are optional: a null one is skipped, so callers can pass the scene fields straight
// through.
void SetScore(Text* label, std::int64_t value)
{
    if (label != nullptr) label->text = FormatNumber("{0:N0}", value);
}

void SetMark(Image* mark, bool shown)
{
    if (mark != nullptr) mark->gameObject().SetActive(shown);
}

} // namespace

void ResultPopupController::InjectFrom(DiContainer& container)
{
    // The vibration helper may be missing, so it is tried rather than required, and OnPush checks
    // it before use.
    Construct(container.Resolve<GameViewModel>(), container.Resolve<TimeManager>(),
              container.TryResolve<MMVibrationHelper>());
}

void ResultPopupController::Construct(GameViewModel& gameViewModel, TimeManager& timeManager,
                                      MMVibrationHelper* vibrationHelper)
{
    _gameViewModel = &gameViewModel;
    _timeManager = &timeManager;
    _vibrationHelper = vibrationHelper;
}

void ResultPopupController::OnCreated()
{
    PopupController::OnCreated();
    if (submitButton != nullptr) submitButton->onSubmit.AddListener([this] { SubmitButton_Click(); });
    // The last entry stands for the whole entrance because the layout gives it the longest delay.
    // Without this callback WaitShowSubmitButton would never stop polling, so a new line's
    // animation must keep the latest finish at the back of the list.
    if (!scoreListAni.empty() && scoreListAni.back() != nullptr) {
        scoreListAni.back()->onComplete = [this] { OnComplete_LastScoreListAni(); };
    }
}

void ResultPopupController::OnPush(Parameters& parameters)
{
    PopupController::OnPush(parameters);
    _isFlowTotalScore = false;
    _enableSubmitButton = true;
    AudioHelper::Play(Fx::result);
    submitButton->Initialize();
    // The calls take the line's object instead of the listed animation, since the list holds just
    // the slide while the fade sits on the same object. Rewinding first lets the entrance play
    // again on a later push.
    for (TweenAnimation* line : scoreListAni) {
        TweenExt::DORewindAll(line->gameObject());
        TweenExt::DOPlayAll(line->gameObject());
    }
    SetMark(todayNewMarkImage, false);
    SetMark(weeklyNewMarkImage, false);
    SetMark(allNewMarkImage, false);
    // The old records must be on screen before Apply changes them. DirectionAsync later replaces
    // the numbers that were beaten.
    ShowRecordsBeforeMatch();
    _gameViewModel->PeriodScore().Apply();
    PublishRecords();
    BundleSystem::Instance().Save(BundleSave::UseSaveFuncs);

    _submitScore = _gameViewModel->Score().Value();
    // Part seconds round up, so 61.2 seconds played are submitted as 62.
    _submitPlayTime = static_cast<int>(std::ceil(_timeManager->PlayedTime()));
    SetTotalScore(0);
    // With the layout's five lines this gives 5 * 15 = 75 steps for the count-up.
    _divisionTotalScore = static_cast<float>(scoreListAni.size() * COUNT_STEPS_PER_LINE);
    // A score of zero needs no count-up: the label already shows 0 and FixedUpdate stays idle.
    if (_submitScore > 0) {
        _tempTotalScore = 0;
        _addTotalScore = TotalScoreStep(_submitScore, _divisionTotalScore);
        _isFlowTotalScore = true;
    }
    ShowBreakdown();
    if (_vibrationHelper != nullptr) _vibrationHelper->PlayPopup();
    StartRoutine(DirectionAsync());
    // These resets come before TrySubmitScore because its callbacks and the attempt number read
    // them. A leftover animation flag would start the button's timer before the lines have
    // arrived.
    _OnCompleteSubmitScore = false;
    _OnCompleteScoreListLastAni = false;
    _currentRetryCount = 0;
    TrySubmitScore();
}

void ResultPopupController::ShowRecordsBeforeMatch()
{
    const PeriodScore& records = _gameViewModel->PeriodScore();
    SetScore(todayScoreText, records.todayScore);
    SetScore(weeklyScoreText, records.weeklyScore);
    SetScore(allScoreText, records.allScore);
}

// The layout takes its captions from this table and ShowBreakdown takes the values, so both follow
// the same order. Modes other than BlockMerge get the dice lines.
std::array<ResultPopupController::BreakdownLine, 3> ResultPopupController::ModeBreakdown(eGameMode mode)
{
    if (mode == eGameMode::BlockMerge) {
        return {{{ScoreType::Merge, "RESULT/MERGE"}, {ScoreType::Combo, "RESULT/COMBO"},
                 {ScoreType::Make2048, "RESULT/MAKE_2048"}}};
    }
    return {{{ScoreType::Section, "RESULT/SCORE"}, {ScoreType::SubTotalBonus, "RESULT/UPPER_BONUS"},
             {ScoreType::YatzyBonus, "RESULT/YATZY_BONUS"}}};
}

void ResultPopupController::ShowBreakdown()
{
    const std::array<BreakdownLine, 3> lines = ModeBreakdown(GameDefine::GAME_MODE);
    const std::array<Text*, 3> labels{scoreText, subTotalBonusText, yatzyBonusText};
    // Labels and lines pair up by index, so a BlockMerge match shows its combo points in
    // subTotalBonusText and its 2048 bonus in yatzyBonusText.
    for (std::size_t i = 0; i < lines.size(); ++i) SetScore(labels[i], _gameViewModel->GetScoreByType(lines[i].type));
    SetScore(timeBonusText, _gameViewModel->GetScoreByType(ScoreType::Time));
    if (remaintTimeText != nullptr) remaintTimeText->text = FormatNumber("{0:F1}", DataHelper::remainTime) + "s";
}

void ResultPopupController::PublishRecords() const
{
    const PeriodScore& records = _gameViewModel->PeriodScore();
    MessageBroker::Default().Publish(RecordsAppliedMessage{.todayScore = records.todayScore,
                                                           .weeklyScore = records.weeklyScore,
                                                           .allScore = records.allScore,
                                                           .newToday = records.IsNewRecordToday,
                                                           .newWeekly = records.IsNewRecordWeekly,
                                                           .newAll = records.IsNewRecordAll});
}

// The division drops the fraction, so the count can take more steps than planned. For 1000 points
// over 75 steps the step is 13, and the total arrives on the 77th step; for 50 points the step is
// 1 and it takes 50.
int ResultPopupController::TotalScoreStep(int score, float divisionTotalScore)
{
    if (divisionTotalScore >= static_cast<float>(score)) return 1;
    return static_cast<int>(static_cast<float>(score) / divisionTotalScore);
}

void ResultPopupController::SetTotalScore(int score) { SetScore(totalScoreText, score); }

void ResultPopupController::FixedUpdate()
{
    if (!_isFlowTotalScore) return;
    _tempTotalScore += _addTotalScore;
    // The last step may overshoot, as 77 * 13 = 1001 does for a score of 1000, so the total is set
    // to the exact score before the count stops.
    if (_tempTotalScore >= _submitScore) {
        _tempTotalScore = _submitScore;
        _isFlowTotalScore = false;
    }
    SetTotalScore(_tempTotalScore);
}

// Waits 1.2 seconds so that the old records can be seen, then reveals the beaten ones 0.1 seconds
// apart. Records that were not beaten add no wait: if just the weekly and all-time ones are new,
// they appear at about 1.2 and 1.3 seconds.
Task<> ResultPopupController::DirectionAsync()
{
    const CancellationToken token = Token();
    const PeriodScore& records = _gameViewModel->PeriodScore();
    co_await Delay(REVEAL_DELAY_SECONDS, token);
    if (records.IsNewRecordToday) {
        SetScore(todayScoreText, records.todayScore);
        SetMark(todayNewMarkImage, true);
        co_await Delay(REVEAL_STEP_SECONDS, token);
    }
    if (records.IsNewRecordWeekly) {
        SetScore(weeklyScoreText, records.weeklyScore);
        SetMark(weeklyNewMarkImage, true);
        co_await Delay(REVEAL_STEP_SECONDS, token);
    }
    if (records.IsNewRecordAll) {
        SetScore(allScoreText, records.allScore);
        SetMark(allNewMarkImage, true);
    }
}

void ResultPopupController::TrySubmitScore()
{
    MessageBroker::Default().Publish(ScoreSubmitMessage{.score = _submitScore, .attempt = _currentRetryCount + 1});
    // The answer may come after the popup is gone, so the callbacks hold a handle and do nothing
    // when it no longer yields the popup.
    Handle<ResultPopupController> self(this);
    TournamentPlatform::Main().SubmitScore(
        _submitScore,
        [self] {
            if (ResultPopupController* popup = self.Get()) popup->OnSuccess();
        },
        [self](const std::string& reason) {
            if (ResultPopupController* popup = self.Get()) popup->OnFailure(reason);
        });
}

std::string ResultPopupController::FailureMessage(const std::string& reason, int retryCount)
{
    return "점수 제출 실패, 원인: " + reason + ", 재시도 횟수: " + std::to_string(retryCount) + ", " +
           FormatNumber("{0}", RetryForSubmitScoreSeconds) + "초 후 점수 제출 재시도.";
}

void ResultPopupController::OnFailure(const std::string& reason)
{
    Log::Verbose("OnFailure", FailureMessage(reason, _currentRetryCount));
    // Failures with a count of 0 to 9 lead to a retry. The eleventh failure finds the count at 10
    // and hands the same score and play time to ForceSubmitScore.
    if (_currentRetryCount < RetryCount) {
        StartRoutine(RetryAsync());
        return;
    }
    SkillzGameController::Instance().ForceSubmitScore(_submitScore, _submitPlayTime).Forget();
}

Task<> ResultPopupController::RetryAsync()
{
    // The count rises before the wait, so the next try publishes the right attempt number: after
    // the first failure it is 1 and the attempt is 2.
    _currentRetryCount += 1;
    co_await Delay(RetryForSubmitScoreSeconds);
    TrySubmitScore();
}

void ResultPopupController::OnSuccess()
{
    Log::Verbose("OnSuccess", "점수 제출 성공.");
    _OnCompleteSubmitScore = true;
    SkillzGameController::Instance().OnSuccess_SubmitScore(_submitScore, _submitPlayTime);
    StartRoutine(WaitShowSubmitButton());
}

// If the lines have already arrived, the timer starts at once; otherwise the flag is checked every
// 0.1 seconds.
Task<> ResultPopupController::WaitShowSubmitButton()
{
    while (!_OnCompleteScoreListLastAni) co_await Delay(WAIT_POLL_SECONDS);
    submitButton->StartTimer();
}

void ResultPopupController::SubmitButton_Click()
{
    // The first press closes this gate, so a second one cannot ask for the return twice. OnPush
    // opens it again.
    if (!_enableSubmitButton) return;
    _enableSubmitButton = false;
    AudioHelper::Play_Button_Click();
    SkillzGameController::Instance().ReturnToSkillz(true).Forget();
}

} // namespace brindo
