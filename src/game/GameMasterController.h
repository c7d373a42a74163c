// GameMasterController: owns one match in the game scene, whatever its game
// mode. It fits the game camera (again whenever the screen changes size),
// creates the match clock, prepares and runs
// a game with the scene's mode, shows a touch effect under every new touch,
// decides when and why the match ends (once), grants the time bonus of a
// clear, and turns every score addition into a message on the message bus.
#pragma once

#include "game/rules/GameEnums.h"
#include "platform/core/Math.h"
#include "platform/core/Task.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subscription.h"

#include <functional>
#include <memory>
#include <string>

namespace brindo {

class Camera;
class GameViewModel;
class IGameMode;
class MMVibrationHelper;
class TimeManager;

class GameMasterController : public Component, public IInjectable {
public:
    struct Settings {
        float playTimeUpdateIntervalSeconds = 0.01f;
    };

    // Spawns the touch effect at a world position (the scene's effect pool).
    using TouchEffectSpawner = std::function<void(Vector3 worldPosition)>;

    void Awake() override;
    // Refits the game camera after the window was resized.
    void Update() override;
    void OnDestroy() override;
    void InjectFrom(DiContainer& container) override;

    [[nodiscard]] ReadOnlyReactiveProperty<GameOverReason> GameOver() const { return _gameOver.AsReadOnly(); }
    [[nodiscard]] ReadOnlyReactiveProperty<bool> GamePurposeComplete() const { return _gamePurposeComplete.AsReadOnly(); }

    void Construct(Settings settings, TimeManager& timeManager, MMVibrationHelper* vibrationHelper,
                   GameViewModel& gameViewModel, int gameClearPoint = 0);
    void SetTouchEffectSpawner(TouchEffectSpawner spawner) { _touchEffectPool = std::move(spawner); }

    void NewGame();
    void RunGame();
    Task<> RunGameAsync(CancellationToken token);
    // Ends the match with a reason. A match ends once: a later reason is
    // ignored, except a clear after the time ran out (AcceptsEnding).
    void FlushGameOverReason(GameOverReason reason);
    [[nodiscard]] bool IsGameOver() const { return _gameOver.Value() != GameOverReason::None; }
    [[nodiscard]] bool IsGameClear() const;
    void SetCompleteGamePurpose(bool complete);

    void AddScore(int score, ScoreType type);
    void AddViewScore(int score);

    // Fits the tagged camera so that a world area of width × height units and
    // a border around it show whole on the current screen.
    void SetupGameCamera(const std::string& cameraTag, float width, float height, float border);
    [[nodiscard]] Vector3 GetWorldPosition() const;

    [[nodiscard]] TimeManager& timeManager() const { return *_timeManager; }
    [[nodiscard]] GameViewModel& gameViewModel() const { return *_gameVm; }
    [[nodiscard]] MMVibrationHelper* vibrationHelper() const { return _vibrationHelper; }

    // The game mode that plays on the scene (set in the scene).
    IGameMode* gameMode = nullptr;

private:
    void FitCamera();

    Settings _settings;
    int _gameClearPoint = 0;
    TouchEffectSpawner _touchEffectPool;
    TimeManager* _timeManager = nullptr;
    MMVibrationHelper* _vibrationHelper = nullptr;
    GameViewModel* _gameVm = nullptr;
    std::unique_ptr<CancellationTokenSource> _gameCts;
    Camera* _gameCamera = nullptr;
    struct CameraFit {
        float width = 0;
        float height = 0;
        float border = 0;
        Vector2 screen;
    } _cameraFit;
    ReactiveProperty<GameOverReason> _gameOver{GameOverReason::None};
    ReactiveProperty<bool> _gamePurposeComplete{false};
    Subscription _timeUpSubscription;
    Subscription _forceFinishSubscription;
};

} // namespace brindo
