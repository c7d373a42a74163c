/*
 * Feeds the in-game bar from the timer and the score model. Timer events set the clock text and
 * the "+N" flash, while the time bar's fill is polled from the timer in each Update. A new score
 * total is not shown directly: it becomes a target with a step size, and Update walks the shown
 * number towards it. InjectFrom has to come before Awake for the score's transform to be bound,
 * before Start for the timer events to be subscribed, and before ShowAsync, which fades the canvas
 * group that Construct finds or adds.
 */
#include "screens/StatusBarController.h"

#include "apphelpers/AudioHelper.h"
#include "apphelpers/DataHelper.h"
#include "game/GameViewModel.h"
#include "game/TimeManager.h"
#include "game/rules/GameDefine.h"
#include "navigation/NavigationHelper.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITweens.h"
#include "util/NumberFormat.h"

#include <algorithm>
#include <cstdio>

namespace brindo {
namespace {
constexpr float SHOW_SECONDS = 0.3f;
constexpr float WARNING_SECONDS = 10;
} // namespace

void StatusBarController::InjectFrom(DiContainer& container)
{
    _container = &container;
    Construct(container.Resolve<TimeManager>(), container.Resolve<GameViewModel>());
}

void StatusBarController::Construct(TimeManager& timeManager, GameViewModel& gameViewModel)
{
    _timeManager = &timeManager;
    _gameViewModel = &gameViewModel;
    _viewScoreSubscription =
        _gameViewModel->ViewScore().AsObservable().Subscribe([this](int score) { TotalViewScoreSubscribe(score); });
    // Sets the clock text at once, since the timer events are subscribed only in Start.
    TimeSubscribe(_timeManager->LeftTime());
    _canvasGroup = gameObject().GetComponent<CanvasGroup>();
    if (_canvasGroup == nullptr) _canvasGroup = &gameObject().AddComponent<CanvasGroup>();
    _canvasGroup->alpha = 0;
}

void StatusBarController::Awake()
{
    if (scoreText != nullptr) scoreText->text = "0";
    if (pauseButton != nullptr) pauseButton->onClick.AddListener([this] { PauseButton_Click(); });
    if (_container != nullptr && scoreText != nullptr) {
        _container->Bind<Transform>().WithId(SCORE_TRANSFORM_ID).FromInstance(scoreText->transform());
    }
}

void StatusBarController::Start()
{
    if (_timeManager == nullptr) return;
    _timeSubscription = _timeManager->Observable().Subscribe([this](float seconds) { TimeSubscribe(seconds); });
    _addTimeSubscription =
        _timeManager->AddTimeObservable().Subscribe([this](float seconds) { AddTimeSubscribe(seconds); });
}

void StatusBarController::Update()
{
    if (_timeManager != nullptr) SetTimeBar(_timeManager->LeftTime());
    if (_nowScore < _lastScore) {
        // The min stops the last step from overshooting. From 0 to 30 the step is 4, so the text
        // runs 4, 8 and so on to 28, then 30 instead of 32.
        _nowScore = std::min(_nowScore + _aniAddScore, _lastScore);
        SetNowScore();
    }
}

Task<> StatusBarController::ShowAsync()
{
    if (imageTimeBarWarningObj != nullptr) imageTimeBarWarningObj->SetActive(false);
    // Shown and target score are reset together; resetting just the shown one would make Update
    // count up to the old total again.
    _nowScore = 0;
    _lastScore = 0;
    SetNowScore();
    co_await DOFade(*_canvasGroup, 1, SHOW_SECONDS).ToTask(GetCancellationTokenOnDestroy());
}

void StatusBarController::SetTimeBar(float value)
{
    if (imageTimeBar == nullptr || GameDefine::PLAY_TIME <= 0) return;
    imageTimeBar->fillAmount = value / static_cast<float>(GameDefine::PLAY_TIME);
}

void StatusBarController::SetNowScore()
{
    if (scoreText != nullptr) scoreText->text = FormatNumber("{0:N0}", _nowScore);
}

std::string StatusBarController::FormatClock(float seconds)
{
    // The cast drops the fraction, so 59.9 s reads "00:59", and a negative time is held at
    // "00:00".
    const int whole = std::max(0, static_cast<int>(seconds));
    char text[16];
    // Minutes wrap at 60 and there is no hour field: 3725 s is 62 minutes and 5 seconds, shown as
    // "02:05".
    std::snprintf(text, sizeof text, "%02d:%02d", whole / 60 % 60, whole % 60);
    return text;
}

void StatusBarController::TimeSubscribe(float seconds)
{
    if (timeText != nullptr) timeText->text = FormatClock(seconds);
    if (imageTimeBarWarningObj == nullptr) return;
    // Exactly 10 s leaves the warning off. The activeSelf test skips needless activation and lets
    // a tick of 0 reach the branch below while the warning is on.
    if (seconds < WARNING_SECONDS && !imageTimeBarWarningObj->activeSelf()) {
        imageTimeBarWarningObj->SetActive(true);
    } else if (seconds == 0) {
        imageTimeBarWarningObj->SetActive(false);
    }
}

// Wider gaps take bigger steps: a gap of 19 gives 2, 20 gives 4, 50 gives 8, and from 100 on it
// stays at 10.
int StatusBarController::CountUpStep(int score, int shown)
{
    const int gap = score - shown;
    if (gap < 20) return 2;
    if (gap < 50) return 4;
    if (gap < 100) return 8;
    return 10;
}

void StatusBarController::TotalViewScoreSubscribe(int score)
{
    _lastScore = score;
    // The step is chosen when a total arrives and then kept for the whole count. If 130 arrives
    // while 40 is shown, the gap of 90 gives 8 a frame until the end.
    if (_nowScore < score) _aniAddScore = CountUpStep(score, _nowScore);
}

void StatusBarController::AddTimeSubscribe(float seconds)
{
    if (addTimeText == nullptr) return;
    addTimeText->text = "+" + FormatNumber("{0}", seconds);
    if (auto* animation = addTimeText->gameObject().GetComponent<TweenAnimation>()) {
        // Rewinding first lets a second time bonus restart a flash that is still playing or has
        // finished.
        animation->DORewind();
        animation->DOPlay();
    }
}

void StatusBarController::CheckTurnInfo()
{
    if (textTurn == nullptr) return;
    textTurn->text = std::to_string(DataHelper::turnCount) + "/" + std::to_string(GameDefine::MAX_TURN_COUNT);
}

void StatusBarController::PauseButton_Click()
{
    AudioHelper::Play_Button_Click();
    NavigationHelper::PushPopup(NavigationHelper::Popup::PausePopup);
}

void StatusBarController::MergeScoreSubscribe(Vector3, int) {}

} // namespace brindo
