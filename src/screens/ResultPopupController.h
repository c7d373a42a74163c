// ResultPopupController: the end of a match. It shows the score with its
// breakdown and the best scores of the day, the week and all time (the new
// ones revealed after a moment), folds the match into those records and
// saves them at once, counts the total up, and submits the score to the
// tournament platform: one try and up to RetryCount retries, then the
// platform's own result screen. After a success the submit button counts
// down and takes the player back to the platform. The back key does nothing.
// The breakdown's first three lines are the mode's kinds of points: the
// sheet, the upper bonus and the Yatzy bonuses of a dice match; the merges,
// the combos and the 2048 bonus of a block-merge match.
#pragma once

#include "game/rules/GameEnums.h"
#include "navigation/PopupController.h"
#include "platform/di/IInjectable.h"

#include <array>
#include <string>
#include <vector>

namespace brindo {

class GameViewModel;
class Image;
class MMVibrationHelper;
class SubmitButton;
class Text;
class TimeManager;
class TweenAnimation;

class ResultPopupController : public PopupController, public IInjectable {
public:
    static constexpr int RetryCount = 10;
    static constexpr float RetryForSubmitScoreSeconds = 0.5f;
    // Physics steps of the total's count-up per score line.
    static constexpr int COUNT_STEPS_PER_LINE = 15;

    // One of the breakdown's mode lines: the kind of points and its caption's term.
    struct BreakdownLine {
        ScoreType type;
        const char* term;
    };
    // The lines shown in scoreText, subTotalBonusText and yatzyBonusText for the mode.
    [[nodiscard]] static std::array<BreakdownLine, 3> ModeBreakdown(eGameMode mode);

    // Set in the scene.
    Text* todayScoreText = nullptr;
    Text* weeklyScoreText = nullptr;
    Text* allScoreText = nullptr;
    Image* todayNewMarkImage = nullptr;
    Image* weeklyNewMarkImage = nullptr;
    Image* allNewMarkImage = nullptr;
    Text* totalScoreText = nullptr;
    Text* scoreText = nullptr;
    Text* subTotalBonusText = nullptr;
    Text* yatzyBonusText = nullptr;
    Text* remaintTimeText = nullptr;
    Text* timeBonusText = nullptr;
    SubmitButton* submitButton = nullptr;
    // The score lines' entrance animations; the last one's completion reveals the submit button.
    std::vector<TweenAnimation*> scoreListAni;

    void InjectFrom(DiContainer& container) override;
    void Construct(GameViewModel& gameViewModel, TimeManager& timeManager, MMVibrationHelper* vibrationHelper);

    void SetTotalScore(int score);
    [[nodiscard]] Task<> DirectionAsync();
    void TrySubmitScore();
    void OnSuccess();
    void OnFailure(const std::string& reason);
    [[nodiscard]] Task<> WaitShowSubmitButton();
    void OnComplete_LastScoreListAni() { _OnCompleteScoreListLastAni = true; }
    void SubmitButton_Click();

    // Advances the total's count-up.
    void FixedUpdate() override;

    // The amount the total grows per step: 1 when there are at least as many steps as points.
    [[nodiscard]] static int TotalScoreStep(int score, float divisionTotalScore);
    // The log line of a failed submission.
    [[nodiscard]] static std::string FailureMessage(const std::string& reason, int retryCount);

    [[nodiscard]] int CurrentRetryCount() const { return _currentRetryCount; }
    [[nodiscard]] bool IsSubmitComplete() const { return _OnCompleteSubmitScore; }

protected:
    void OnCreated() override;
    void OnPush(Parameters& parameters) override;
    void OnBackKey() override {}

private:
    void ShowRecordsBeforeMatch();
    void ShowBreakdown();
    void PublishRecords() const;
    Task<> RetryAsync();

    GameViewModel* _gameViewModel = nullptr;
    TimeManager* _timeManager = nullptr;
    MMVibrationHelper* _vibrationHelper = nullptr;
    float _divisionTotalScore = 0;
    int _addTotalScore = 0;
    int _tempTotalScore = 0;
    bool _isFlowTotalScore = false;
    bool _enableSubmitButton = true;
    bool _OnCompleteScoreListLastAni = false;
    int _currentRetryCount = 0;
    bool _OnCompleteSubmitScore = false;
    int _submitScore = 0;
    int _submitPlayTime = 0;
};

} // namespace brindo
