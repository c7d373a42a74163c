// GamePageController: the one page of the game scene. It hosts a timed
// match of either mode: the ready and start overlays, then the clock; the
// remaining-time banners (whole minutes, then the last 30, 20 and 10
// seconds); the ending overlay of the match's end reason and then the result
// popup. A dice match also brings the score sheet, the roll button, the
// Yatzy overlay and its keys (DiceKeyboardController), which play while no
// popup is over the page; the block-merge board plays by its column touches
// alone. The back key opens the pause popup.
#pragma once

#include "game/dice/IDiceGamePage.h"
#include "game/rules/GameEnums.h"
#include "navigation/PageController.h"
#include "platform/di/IInjectable.h"
#include "platform/rx/Subscription.h"

#include <string>

namespace brindo {

class CanvasGroup;
class DiceKeyboardController;
class DiceMatchController;
class GameMasterController;
class GameObject;
class MMVibrationHelper;
class RollButtonController;
class SectionController;
class StatusBarController;
class Text;
class TimeManager;
class TweenAnimation;

class GamePageController : public PageController, public IDiceGamePage, public IInjectable {
public:
    static constexpr const char* TAG = "GamePageController";
    static constexpr float ENDING_OVERLAY_SECONDS = 1.5f;
    static constexpr float CLEAR_DELAY_SECONDS = 1;
    static constexpr float YATZY_OVERLAY_SECONDS = 3;
    static constexpr float START_POLL_SECONDS = 0.1f;
    static constexpr float BANNER_FADE_SECONDS = 1;

    // Set in the scene: the six overlays, each an object with its tween animations.
    TweenAnimation* readyAni = nullptr;
    TweenAnimation* startAni = nullptr;
    TweenAnimation* gameOverAni = nullptr;
    TweenAnimation* timesUpAni = nullptr;
    TweenAnimation* clearAni = nullptr;
    TweenAnimation* yatzyAni = nullptr;
    StatusBarController* statusBarController = nullptr;
    CanvasGroup* leftTimeCanvasGroup = nullptr;
    Text* leftTimeText = nullptr;
    // The developer panel; hidden once the page is pushed.
    GameObject* cheatObj = nullptr;
    // The match's keys; the page lets them play while it is on top of a running match.
    DiceKeyboardController* keyboard = nullptr;

    GamePageController();

    // The score sheet and the roll button (set in the scene; read through
    // sectionController() and rollButtonController()).
    void SetMatchParts(SectionController& sheet, RollButtonController& rollButton);

    void InjectFrom(DiContainer& container) override;
    // The dice are absent when the scene plays the block-merge board.
    void Construct(GameMasterController& gameMasterController, DiceMatchController* diceMatchController,
                   TimeManager& timeManager, MMVibrationHelper* vibrationHelper);

    // ---- IDiceGamePage ----
    GameMasterController& gameMasterController() override { return *_gameMasterController; }
    SectionController& sectionController() override { return *_sectionController; }
    RollButtonController& rollButtonController() override { return *_rollButtonController; }
    void CheckTurnInfo() override;
    void PlayYatzyAni(bool play) override;

    void PlayReadyAni(bool play);
    void PlayStartAni(bool play);
    void PlayGameOverAni(bool play);
    void PlayTimesUpAni(bool play);
    void PlayClearAni(bool play);

    void OnComplete_ReadyAni();
    void OnComplete_StartAni();
    void OnComplete_YatzyAni();

    // The banner: the term "POPUP/<textKey>" with `value` as {0}, faded in and out over 2 s.
    void PlayLeftTime(int value, const std::string& textKey);
    // The ending sequence of the reason; pushes the result popup at its end.
    void OnGameOver(GameOverReason reason);
    [[nodiscard]] int GetAnimationHashCode(GameOverReason reason) const;

    // ---- Developer panel ----
    void OnClick_CheatTimesUp() {}
    void OnClick_CheatAddTime(int add);
    void OnClick_CheatRollYatzy(int dot);

    [[nodiscard]] bool IsCompleteStartAni() const { return _isCompleteStartAni; }
    // The keys play the match: it has started, and nothing is over the page
    // (on a frame no key went down, only whether it has started and is on top).
    [[nodiscard]] bool IsKeyboardPlaying() const;

    // The same hash for the same animator state name.
    [[nodiscard]] static int StringToHash(const std::string& stateName);

protected:
    void OnCreated() override;
    void OnPush(Parameters& parameters) override;
    Task<> OnTransitionCompleteAsync() override;
    void OnBackKey() override;

private:
    // The dice's part of the push: the sheet, the roll button, the hidden board while paused, a watched match.
    void PushDice();
    Task<> OnGameOverAsync(GameOverReason reason);
    void PlayOverlay(TweenAnimation* overlay, bool play);
    void KillBanner();
    void SubscribeLeftTimeWarnings();

    int _readyAnimationHashCode = 0;
    int _startAnimationHashCode = 0;
    int _timeUpAnimationHashCode = 0;
    int _gameOverAnimationHashCode = 0;
    int _gameClearAnimationHashCode = 0;
    SectionController* _sectionController = nullptr;
    RollButtonController* _rollButtonController = nullptr;
    GameMasterController* _gameMasterController = nullptr;
    DiceMatchController* _diceMatchController = nullptr;
    TimeManager* _timeManager = nullptr;
    MMVibrationHelper* _vibrationHelper = nullptr;
    bool _isCompleteStartAni = false;
    bool _isGameClear = false;
    Subscription _gameOverSubscription;
    Subscription _minuteSubscription;
    Subscription _secondSubscription;
    Subscription _pauseSubscription;
};

} // namespace brindo
