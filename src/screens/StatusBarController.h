// StatusBarController: the bar at the top of the game page — the clock
// (mm:ss) with its time bar and low-time warning, the "+N" flash when time
// is added, the running score counted up towards the displayed total, the
// turn counter and the pause button.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Task.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/rx/Subscription.h"

#include <string>

namespace brindo {

class Button;
class CanvasGroup;
class DiContainer;
class GameObject;
class GameViewModel;
class Image;
class Text;
class TimeManager;

class StatusBarController : public Component, public IInjectable {
public:
    static constexpr const char* SCORE_TRANSFORM_ID = "ScoreTransform";

    // Set in the scene.
    Button* pauseButton = nullptr;
    Text* timeText = nullptr;
    // Carries its own tween animation, replayed at every flash.
    Text* addTimeText = nullptr;
    Text* scoreText = nullptr;
    Image* imageTimeBar = nullptr;
    GameObject* imageTimeBarWarningObj = nullptr;
    Text* textTurn = nullptr;

    void InjectFrom(DiContainer& container) override;
    void Construct(TimeManager& timeManager, GameViewModel& gameViewModel);

    void Awake() override;
    void Start() override;
    void Update() override;

    // Resets the bar and fades it in over 0.3 s.
    [[nodiscard]] Task<> ShowAsync();
    // Fill = remaining seconds ÷ the match's full time.
    void SetTimeBar(float value);
    void SetNowScore();
    void TimeSubscribe(float seconds);
    void TotalViewScoreSubscribe(int score);
    void AddTimeSubscribe(float seconds);
    void CheckTurnInfo();
    void PauseButton_Click();
    // A hook of the block-merge mode; does nothing here.
    void MergeScoreSubscribe(Vector3 position, int score);

    // The step of the count-up towards `score` from `shown`: 2, 4, 8 or 10 a frame.
    [[nodiscard]] static int CountUpStep(int score, int shown);
    // "mm:ss" of whole minutes and seconds.
    [[nodiscard]] static std::string FormatClock(float seconds);

private:
    DiContainer* _container = nullptr;
    TimeManager* _timeManager = nullptr;
    GameViewModel* _gameViewModel = nullptr;
    CanvasGroup* _canvasGroup = nullptr;
    int _nowScore = 0;
    int _lastScore = 0;
    int _aniAddScore = 0;
    Subscription _viewScoreSubscription;
    Subscription _timeSubscription;
    Subscription _addTimeSubscription;
};

} // namespace brindo
