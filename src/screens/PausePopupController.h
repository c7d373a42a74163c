// PausePopupController: the popup over a running match (back key or pause
// button). Game time stands almost still while it is open, and the board is
// hidden under it (MatchPausedMessage); it shows the
// time left and the score, the sound settings, the tutorial, and the finish
// button that ends the match at once (result Ok).
#pragma once

#include "screens/SoundSettingsPopupController.h"

#include <string>

namespace brindo {

class Button;
class GameViewModel;
class Text;
class TimeManager;

class PausePopupController : public SoundSettingsPopupController {
public:
    // At most this many seconds left: the time is shown with hundredths.
    static constexpr float HUNDREDTHS_BELOW = 10;

    Text* playTimeText = nullptr;
    Text* totalScoreText = nullptr;
    Button* btnResume = nullptr;
    Button* tutorialButton = nullptr;
    Button* finishButton = nullptr;

    void InjectFrom(DiContainer& container) override;
    void Construct(MMVibrationHelper* vibrationHelper, TimeManager* timeManager, GameViewModel* gameVm);

    // "mm:ss" above HUNDREDTHS_BELOW seconds, "mm:ss.ff" at or below (75 → "01:15", 9.5 → "00:09.50").
    [[nodiscard]] static std::string FormatPlayTime(float seconds);

    void OnClick_Resume();
    void OnClick_Tutorial();
    void OnClick_Finish();

protected:
    void OnCreated() override;
    void OnPush(Parameters& parameters) override;
    void OnPop() override;

private:
    // The score sheet's tooltips of the current game page, if there is one.
    static void EnableTooltips(bool enable);

    TimeManager* _timeManager = nullptr;
    GameViewModel* _gameVm = nullptr;
};

} // namespace brindo
