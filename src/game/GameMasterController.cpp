/*
 * Drives a match from preparation to its ending. Construct creates the clock and subscribes to
 * time-up and forced finish. NewGame makes the cancellation source whose token RunGame gives to
 * the clock and the frame loop, so NewGame must come before RunGame. Endings pass through
 * FlushGameOverReason, which settles the bonus, sets the reason and then informs the mode and the
 * message bus. Scores leave as messages, and their total is read back from the view model.
 */
#include "game/GameMasterController.h"

#include "apphelpers/AudioHelper.h"
#include "apphelpers/DataHelper.h"
#include "apphelpers/MMVibrationHelper.h"
#include "game/rules/GameDefine.h"
#include "game/rules/MatchEnding.h"
#include "game/GameViewModel.h"
#include "game/IGameMode.h"
#include "game/ScoreMessage.h"
#include "game/rules/ScoreRules.h"
#include "game/TimeManager.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/rx/MessageBroker.h"
#include "toolkit/Log.h"
#include "util/InputHelper.h"

#include <algorithm>

namespace brindo {
namespace {
constexpr const char* TAG = "GameMasterController";
}

void GameMasterController::Awake() { SetupGameCamera("GameCamera", 5, 9.05f, 0.1f); }

void GameMasterController::Update()
{
    if (_gameCamera != nullptr && Screen::size() != _cameraFit.screen) FitCamera();
}

void GameMasterController::OnDestroy()
{
    if (_gameCts) _gameCts->Cancel();
}

void GameMasterController::InjectFrom(DiContainer& container)
{
    // Settings, the vibration helper and the clear point may be absent from the container. A
    // missing clear point becomes 0, so a score of 1 already counts as a clear.
    const Settings* settings = container.TryResolve<Settings>();
    const int* clearPoint = container.TryResolve<int>("GameClearPoint");
    Construct(settings != nullptr ? *settings : Settings{}, container.Resolve<TimeManager>(),
              container.TryResolve<MMVibrationHelper>(), container.Resolve<GameViewModel>(),
              clearPoint != nullptr ? *clearPoint : 0);
}

void GameMasterController::Construct(Settings settings, TimeManager& timeManager, MMVibrationHelper* vibrationHelper,
                                     GameViewModel& gameViewModel, int gameClearPoint)
{
    _settings = settings;
    _timeManager = &timeManager;
    _vibrationHelper = vibrationHelper;
    _gameVm = &gameViewModel;
    _gameClearPoint = gameClearPoint;
    _timeManager->Create(GameDefine::PLAY_TIME, _settings.playTimeUpdateIntervalSeconds);
    // First ends the subscription after one match, so a clock that reports zero or less several
    // times still flushes TimeUp once.
    _timeUpSubscription = _timeManager->Observable()
                              .Where([](float left) { return left <= 0; })
                              .First()
                              .Subscribe([this](float) {
                                  if (_gameCts) _gameCts->Cancel();
                                  FlushGameOverReason(GameOverReason::TimeUp);
                              });
    _forceFinishSubscription = MessageBroker::Default().Receive<ForceFinishMessage>().Subscribe(
        [this](const ForceFinishMessage&) {
            if (_gameCts) _gameCts->Cancel();
            FlushGameOverReason(GameOverReason::Force);
        });
}

void GameMasterController::NewGame()
{
    // A cancelled source stays cancelled, so each match gets a new one. Linking it to the destroy
    // token also stops the match when this component goes away.
    _gameCts = std::make_unique<CancellationTokenSource>(
        CancellationTokenSource::CreateLinked(GetCancellationTokenOnDestroy()));
    DataHelper::isPause = false;
    MessageBroker::Default().Publish(MatchBeganMessage{});
    gameMode->NewGame(*this);
}

void GameMasterController::RunGame() { RunGameAsync(_gameCts->Token()).Forget(); }

Task<> GameMasterController::RunGameAsync(CancellationToken token)
{
    // RunGame forgets the task, so no caller could receive an exception. One raised in the loop,
    // such as from a cancelled wait, ends it here with a log line.
    try {
        _timeManager->Start(token);
        MessageBroker::Default().Publish(MatchClockStartedMessage{});
        gameMode->OnRunGame();
        for (;;) {
            // Tested before the touch, so no effect is spawned once an ending is set, even one set
            // by OnRunGame.
            if (IsGameOver()) co_return;
            if (InputHelper::GetDown() && _touchEffectPool) _touchEffectPool(GetWorldPosition());
            co_await NextFrame(token);
        }
    } catch (const std::exception& error) {
        Log::Verbose(TAG, error.what());
    }
}

void GameMasterController::FlushGameOverReason(GameOverReason reason)
{
    if (!AcceptsEnding(_gameOver.Value(), reason)) {
        Log::Verbose(TAG, std::string("GameOver ignored Reason ") + ToString(reason) + " after " +
                              ToString(_gameOver.Value()));
        return;
    }
    Log::Verbose(TAG, std::string("GameOver before Reason ") + ToString(_gameOver.Value()));
    int timeBonus = 0;
    switch (reason) {
    case GameOverReason::Force:
    case GameOverReason::GameOver:
        AudioHelper::Play(Fx::gameover);
        break;
    case GameOverReason::TimeUp:
        AudioHelper::Play(Fx::timesup);
        break;
    case GameOverReason::Clear:
        // Only a clear earns a bonus; for the other reasons the mode is told 0. The bonus is added
        // ahead of GameOverMessage, which carries the total score.
        DataHelper::remainTime = _timeManager->LeftTime();
        timeBonus = ScoreRules::TimeBonus(_timeManager->LeftTime());
        AddScore(timeBonus, ScoreType::Time);
        AudioHelper::Play(Fx::game_complete);
        break;
    case GameOverReason::None:
        break;
    }
    // Set before the mode and the bus are told, so a handler that asks IsGameOver gets true, and
    // one that flushes again is judged against this reason.
    _gameOver.SetValue(reason);
    AudioHelper::StopBus(Bus::bgm);
    if (gameMode != nullptr) gameMode->OnGameOver(reason, timeBonus);
    MessageBroker::Default().Publish(GameOverMessage{reason, _timeManager->LeftTime(), _gameVm->Score().Value()});
    Log::Verbose(TAG, std::string("GameOver after Reason ") + ToString(_gameOver.Value()));
}

// The score must exceed the clear point: with a point of 100, 100 is not a clear and 101 is.
bool GameMasterController::IsGameClear() const { return _gameClearPoint < _gameVm->Score().Value(); }

void GameMasterController::SetCompleteGamePurpose(bool complete)
{
    // Works as a latch: once the purpose is complete, a later false is ignored.
    if (!_gamePurposeComplete.Value()) _gamePurposeComplete.SetValue(complete);
}

void GameMasterController::AddScore(int score, ScoreType type)
{
    // No total is kept here; GameViewModel receives the message and adds it up.
    MessageBroker::Default().Publish(ScoreMessage{score, type});
}

void GameMasterController::AddViewScore(int score) { MessageBroker::Default().Publish(ViewScoreMessage{score}); }

void GameMasterController::SetupGameCamera(const std::string& cameraTag, float width, float height, float border)
{
    _gameCamera = Camera::FindWithTag(cameraTag);
    // The area is stored so that Update can fit it again. If no camera has the tag, refitting is
    // skipped and GetWorldPosition returns zero.
    _cameraFit = {width, height, border, {}};
    if (_gameCamera != nullptr) FitCamera();
}

void GameMasterController::FitCamera()
{
    _cameraFit.screen = Screen::size();
    const float aspect = _cameraFit.screen.x / _cameraFit.screen.y;
    // The orthographic size is half the visible height, so the width is divided by the aspect and
    // the larger need wins. For 5 × 9.05 with border 0.1, a 1080 × 1920 screen needs 4.625 for the
    // height and about 4.622 for the width, so the height decides. At 1080 × 2400 the width needs
    // about 5.78 and decides.
    _gameCamera->orthographicSize =
        std::max(_cameraFit.height * 0.5f + _cameraFit.border, (_cameraFit.width * 0.5f + _cameraFit.border) / aspect);
}

Vector3 GameMasterController::GetWorldPosition() const
{
    if (_gameCamera == nullptr) return {};
    const Vector2 touch = InputHelper::GetPosition();
    Vector3 world = _gameCamera->ScreenToWorldPoint({touch.x, touch.y, 0});
    world.z = 0;
    return world;
}

} // namespace brindo
