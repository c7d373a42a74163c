/*
 * Drives one match from the push to its result. A push resets the overlays and flags and
 * subscribes to the game-over and clock streams. When the transition ends, a coroutine starts a
 * new game, polls a flag that the start overlay's completion sets, and then runs the game. The end
 * reason arrives through the subscription and starts another coroutine, which plays the ending and
 * opens the result popup or leaves a watched match. Construct has to come before the push, and a
 * dice match needs SetMatchParts before it too; a null dice controller stands for the block-merge
 * board.
 */
#include "screens/GamePageController.h"

#include "apphelpers/AudioHelper.h"
#include "apphelpers/DataHelper.h"
#include "apphelpers/LocalizeHelper.h"
#include "apphelpers/MMVibrationHelper.h"
#include "apphelpers/MatchReplay.h"
#include "game/dice/DiceKeyboardController.h"
#include "game/dice/DiceMatchController.h"
#include "game/GameMasterController.h"
#include "game/ScoreMessage.h"
#include "game/dice/RollButtonController.h"
#include "game/dice/SectionController.h"
#include "game/TimeManager.h"
#include "navigation/MessageBrokerHelper.h"
#include "navigation/NavigationHelper.h"
#include "navigation/ViewControllerExtension.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITweens.h"
#include "screens/MatchReplayer.h"
#include "screens/StatusBarController.h"
#include "screens/TutorialPopupController.h"
#include "toolkit/Log.h"
#include "tournament/SkillzGameController.h"
#include "util/NumberFormat.h"
#include "util/TweenExt.h"

#include <cmath>
#include <functional>
#include <memory>
#include <set>

namespace brindo {
namespace {

// A tick between 59 and 60 s still rounds up to one minute, so the last minute banner has a full
// second in which to be caught.
constexpr float MINUTE_WARNING_ABOVE = 59;
constexpr float SECOND_WARNING_FROM = 30;

// Lets each value through once only (the first time it is seen).
std::function<bool(const int&)> FirstTimeOnly()
{
    // The set is behind a shared pointer because copying a std::function copies the lambda, and
    // the copies must remember the same values. insert reports false for a value already present.
    // Each call of FirstTimeOnly starts with an empty set, so a new push warns afresh.
    return [seen = std::make_shared<std::set<int>>()](const int& value) { return seen->insert(value).second; };
}

} // namespace

GamePageController::GamePageController()
    : _readyAnimationHashCode(StringToHash("Ready")),
      _startAnimationHashCode(StringToHash("Start")),
      _timeUpAnimationHashCode(StringToHash("TimeUp")),
      _gameOverAnimationHashCode(StringToHash("GameOver")),
      _gameClearAnimationHashCode(StringToHash("GameClear"))
{
}

// std::hash promises equal results only within one run of the program, and the cast may drop bits,
// so the value must not be stored or compared across launches.
int GamePageController::StringToHash(const std::string& stateName)
{
    return static_cast<int>(std::hash<std::string>{}(stateName));
}

void GamePageController::SetMatchParts(SectionController& sheet, RollButtonController& rollButton)
{
    _sectionController = &sheet;
    _rollButtonController = &rollButton;
}

// The match driver and the clock must be bound. The dice and the vibration helper may be absent
// and arrive as null, which the code below checks before using them.
void GamePageController::InjectFrom(DiContainer& container)
{
    Construct(container.Resolve<GameMasterController>(), container.TryResolve<DiceMatchController>(),
              container.Resolve<TimeManager>(), container.TryResolve<MMVibrationHelper>());
}

void GamePageController::Construct(GameMasterController& gameMasterController,
                                   DiceMatchController* diceMatchController, TimeManager& timeManager,
                                   MMVibrationHelper* vibrationHelper)
{
    _gameMasterController = &gameMasterController;
    _diceMatchController = diceMatchController;
    _timeManager = &timeManager;
    _vibrationHelper = vibrationHelper;
    if (leftTimeCanvasGroup != nullptr) leftTimeCanvasGroup->alpha = 0;
}

// Links the opening sequence: the end of the ready overlay starts the start overlay, whose end
// sets the flag that OnTransitionCompleteAsync waits for. The keyboard asks the page through a
// callback instead of keeping its own idea of the match state.
void GamePageController::OnCreated()
{
    PageController::OnCreated();
    SetActiveBackKey(true);
    if (readyAni != nullptr) readyAni->onComplete = [this] { OnComplete_ReadyAni(); };
    if (startAni != nullptr) startAni->onComplete = [this] { OnComplete_StartAni(); };
    if (keyboard != nullptr) keyboard->isListening = [this] { return IsKeyboardPlaying(); };
}

// Nothing may cover the page either: a tap on its pause button must reach
// it (the tournament platform's screens, say, are drawn over a finished match).
// What covers the page decides only where a key pressed now goes, so the
// raycast that tells it waits for a frame a key went down.
bool GamePageController::IsKeyboardPlaying() const
{
    if (!_isCompleteStartAni || IsBackground() || DataHelper::isPause) return false;
    if (!Input::AnyKeyDown()) return true;
    const EventSystem* events = EventSystem::current();
    // A missing event system, status bar or pause button counts as covered, so the keys stay off.
    return events != nullptr && statusBarController != nullptr && statusBarController->pauseButton != nullptr &&
           events->IsReachable(statusBarController->pauseButton->gameObject());
}

void GamePageController::OnPush(Parameters& parameters)
{
    PageController::OnPush(parameters);
    if (cheatObj != nullptr) {
        cheatObj->SetActive(true);
        cheatObj->SetActive(false);
    }
    Log::Verbose(TAG, "OnPush In");
    // Passing false hides an overlay without its sound, so a page pushed again starts with none
    // left over from the last match.
    PlayReadyAni(false);
    PlayStartAni(false);
    PlayGameOverAni(false);
    PlayTimesUpAni(false);
    PlayClearAni(false);
    PlayYatzyAni(false);
    // Must be cleared before the transition ends; a value left from an earlier match would let the
    // clock start under the ready overlay.
    _isCompleteStartAni = false;
    DataHelper::Init();
    statusBarController->CheckTurnInfo();
    // Ends when the page is popped. None is filtered out, so only a real reason starts the ending.
    _gameOverSubscription =
        ViewControllerExtension::TakeUntilPopped(_gameMasterController->GameOver().AsObservable(), *this)
            .Where([](const GameOverReason& reason) { return reason != GameOverReason::None; })
            .Subscribe([this](GameOverReason reason) { OnGameOver(reason); });
    SubscribeLeftTimeWarnings();
    DataHelper::isGameOverFromPause = false;
    DataHelper::gamePageController = Handle<GamePageController>(this);
    if (_diceMatchController != nullptr) PushDice();
}

void GamePageController::PushDice()
{
    _diceMatchController->gamePageController = this;
    _rollButtonController->Init();
    _pauseSubscription =
        ViewControllerExtension::TakeUntilPopped(MessageBrokerHelper::Receive<MatchPausedMessage>(), *this)
            .Subscribe([this](const MatchPausedMessage& message) {
                _diceMatchController->SetBoardHidden(message.Paused);
            });
    _sectionController->Init(*this);
    // The replayer is made when a recorded match is first watched and reused afterwards. Without a
    // log, one left from an earlier push is stopped so that it cannot play into a live match.
    MatchReplayer* replayer = gameObject().GetComponent<MatchReplayer>();
    if (const MatchMoveLog* watched = MatchReplay::Log()) {
        if (replayer == nullptr) replayer = &gameObject().AddComponent<MatchReplayer>();
        replayer->Init(*watched, MatchReplay::Speed(), *_diceMatchController, *_rollButtonController, *_sectionController);
    } else if (replayer != nullptr) {
        replayer->Stop();
    }
}

void GamePageController::SubscribeLeftTimeWarnings()
{
    const Observable<float> clock = ViewControllerExtension::TakeUntilPopped(_timeManager->Observable(), *this);
    // With a clock starting at 180 s, the first value is 3 and Skip(1) drops it, so the opening
    // length is not announced. Just at 120 s the value becomes 2 and at 60 s it becomes 1, and
    // each shows a banner. FirstTimeOnly swallows the ticks between, and also a minute that comes
    // round again after time was added.
    _minuteSubscription = clock.Where([](const float& seconds) { return seconds > MINUTE_WARNING_ABOVE; })
                              .Select([](const float& seconds) { return static_cast<int>(std::ceil(seconds / 60)); })
                              .Where(FirstTimeOnly())
                              .Skip(1)
                              .Subscribe([this](int minutes) {
                                  PlayLeftTime(minutes, minutes == 1 ? "X_RemainM" : "X_RemainMs");
                              });
    // Rounds up to tens: 30 s gives 3 and the banner 30, 20 s gives 2, 10 s gives 1. Nothing is
    // skipped here, since the first value is already a warning. Zero is excluded, as it would
    // announce 0 seconds.
    _secondSubscription =
        clock.Where([](const float& seconds) { return seconds > 0 && seconds <= SECOND_WARNING_FROM; })
            .Select([](const float& seconds) { return static_cast<int>(std::ceil(seconds / 10)); })
            .Where(FirstTimeOnly())
            .Subscribe([this](int tens) { PlayLeftTime(tens * 10, "X_RemainS"); });
}

// The order matters: the tutorial is closed before the game is created, and RunGame waits until
// the overlays are over and the status bar is shown, so none of this costs playing time.
Task<> GamePageController::OnTransitionCompleteAsync()
{
    // The tutorial teaches the dice; a watched match plays without stopping for it.
    if (_diceMatchController != nullptr && !TutorialPopupController::CheckTutorialReview() &&
        MatchReplay::Log() == nullptr) {
        co_await NavigationHelper::WaitForPopPushPopupAsync(NavigationHelper::Popup::TutorialPopup);
        TutorialPopupController::SaveTutorialReview();
    }
    _gameMasterController->NewGame();
    PlayReadyAni(true);
    // The token ends the polling if the page is destroyed while the overlays still play.
    const CancellationToken token = GetCancellationTokenOnDestroy();
    while (!_isCompleteStartAni) co_await Delay(START_POLL_SECONDS, token);
    if (_rollButtonController != nullptr) _rollButtonController->SetActive(true);
    co_await statusBarController->ShowAsync();
    _gameMasterController->RunGame();
}

void GamePageController::OnBackKey() { NavigationHelper::PushPopup(NavigationHelper::Popup::PausePopup); }

void GamePageController::CheckTurnInfo() { statusBarController->CheckTurnInfo(); }

// The object is activated before its tweens are touched, and they are rewound because an overlay
// shown earlier would otherwise stay at its end state. A null overlay is ignored.
void GamePageController::PlayOverlay(TweenAnimation* overlay, bool play)
{
    if (overlay == nullptr) return;
    GameObject& object = overlay->gameObject();
    object.SetActive(play);
    if (!play) return;
    TweenExt::DORewindAll(object);
    TweenExt::DOPlayAll(object);
}

void GamePageController::PlayReadyAni(bool play)
{
    if (play) AudioHelper::Play(Fx::ready);
    PlayOverlay(readyAni, play);
}

void GamePageController::PlayStartAni(bool play)
{
    if (play) AudioHelper::Play(Fx::start);
    PlayOverlay(startAni, play);
}

void GamePageController::PlayGameOverAni(bool play)
{
    if (play) AudioHelper::Play(Fx::result);
    PlayOverlay(gameOverAni, play);
}

void GamePageController::PlayTimesUpAni(bool play)
{
    if (play) AudioHelper::Play(Fx::timesup);
    PlayOverlay(timesUpAni, play);
}

void GamePageController::PlayClearAni(bool play) { PlayOverlay(clearAni, play); }

void GamePageController::PlayYatzyAni(bool play)
{
    PlayOverlay(yatzyAni, play);
    // The return comes before the sheet is used: OnPush calls this with false for the block-merge
    // board too, where the sheet pointer is null.
    if (!play) return;
    _sectionController->SetEnableTooltip(false);
    // The handle is a parameter, not a capture, because a coroutine keeps its parameters in its
    // own frame while captures die with the lambda object. If the page is gone after the 3 s, Get
    // gives null and nothing happens.
    auto finish = [](Handle<GamePageController> self) -> Task<> {
        co_await Delay(YATZY_OVERLAY_SECONDS);
        if (GamePageController* page = self.Get()) page->OnComplete_YatzyAni();
    };
    StartRoutine(finish(Handle<GamePageController>(this)));
}

void GamePageController::OnComplete_ReadyAni()
{
    PlayReadyAni(false);
    PlayStartAni(true);
}

void GamePageController::OnComplete_StartAni()
{
    PlayStartAni(false);
    _isCompleteStartAni = true;
}

void GamePageController::OnComplete_YatzyAni()
{
    _sectionController->SetEnableTooltip(true);
    PlayYatzyAni(false);
}

// Completing comes before killing: the fade runs there and back, so its end is the transparent
// state. A tween killed halfway would leave the banner partly visible, and the next fade would
// return to that value.
void GamePageController::KillBanner()
{
    if (leftTimeCanvasGroup == nullptr) return;
    DOTween::Complete(*leftTimeCanvasGroup);
    DOTween::Kill(*leftTimeCanvasGroup);
}

void GamePageController::PlayLeftTime(int value, const std::string& textKey)
{
    if (leftTimeText != nullptr) leftTimeText->text = FormatNumber(LocalizeHelper::FromPopup(textKey), value);
    KillBanner();
    if (leftTimeCanvasGroup != nullptr) {
        // Two loops of one second each: in, then back out to the alpha it started from.
        DOFade(*leftTimeCanvasGroup, 1, BANNER_FADE_SECONDS).SetLoops(2, LoopType::Yoyo).SetEase(Ease::OutQuart);
    }
    AudioHelper::Play(Fx::time_alam);
    if (_vibrationHelper != nullptr) _vibrationHelper->PlayRemainTime();
}

// The subscriber cannot wait, so the ending runs as a routine. A second reason can therefore start
// another routine while the first is still in a delay.
void GamePageController::OnGameOver(GameOverReason reason) { StartRoutine(OnGameOverAsync(reason)); }

Task<> GamePageController::OnGameOverAsync(GameOverReason reason)
{
    _timeManager->Stop();
    KillBanner();
    if (leftTimeCanvasGroup != nullptr) leftTimeCanvasGroup->alpha = 0;
    // This member is shared by overlapping endings. If time runs out at 0 s and a clear follows at
    // 1 s, the time-up routine wakes at 1.5 s, sees the flag and leaves; the clear routine opens
    // the result at 3.5 s, after its 1 s delay and 1.5 s overlay.
    _isGameClear = false;
    switch (reason) {
    case GameOverReason::Force:
    case GameOverReason::GameOver:
        PlayGameOverAni(true);
        co_await Delay(ENDING_OVERLAY_SECONDS);
        break;
    case GameOverReason::TimeUp:
        PlayTimesUpAni(true);
        co_await Delay(ENDING_OVERLAY_SECONDS);
        break;
    case GameOverReason::Clear:
        _isGameClear = true;
        // Hides a time-up overlay that may still be showing, so the clear overlay does not share
        // the screen with it.
        PlayTimesUpAni(false);
        if (_rollButtonController != nullptr) _rollButtonController->SetActive(false);
        co_await Delay(CLEAR_DELAY_SECONDS);
        PlayClearAni(true);
        co_await Delay(ENDING_OVERLAY_SECONDS);
        break;
    default: break;
    }
    // A clear that began while the time-up overlay played opens the result itself.
    if (reason == GameOverReason::TimeUp && _isGameClear) co_return;
    // A watched match has nothing to submit or record: it goes back to the platform.
    if (MatchReplay::Log() != nullptr) {
        if (MatchReplayer* replayer = gameObject().GetComponent<MatchReplayer>()) replayer->Stop();
        MatchReplay::End();
        SkillzGameController::Instance().ReturnToSkillz(false).Forget();
        co_return;
    }
    NavigationHelper::PushPopup(NavigationHelper::Popup::ResultPopup);
}

// Force and GameOver share the default branch, just as they share one overlay in OnGameOverAsync.
int GamePageController::GetAnimationHashCode(GameOverReason reason) const
{
    switch (reason) {
    case GameOverReason::Clear: return _gameClearAnimationHashCode;
    case GameOverReason::TimeUp: return _timeUpAnimationHashCode;
    default: return _gameOverAnimationHashCode;
    }
}

void GamePageController::OnClick_CheatAddTime(int add) { _timeManager->AddTime(static_cast<float>(add)); }

void GamePageController::OnClick_CheatRollYatzy(int dot)
{
    if (_rollButtonController == nullptr) return;
    // The number is stored before the roll is triggered, so that it is in place when the roll
    // happens.
    DataHelper::cheatYatzyNumber = dot;
    _rollButtonController->OnClock_Roll();
}

} // namespace brindo
