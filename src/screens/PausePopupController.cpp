// PausePopupController: the match held still, its time and score, and the finish request.
#include "screens/PausePopupController.h"

#include "apphelpers/AudioHelper.h"
#include "apphelpers/DataHelper.h"
#include "apphelpers/MMVibrationHelper.h"
#include "game/GameViewModel.h"
#include "game/ScoreMessage.h"
#include "game/dice/SectionController.h"
#include "game/TimeManager.h"
#include "navigation/MessageBrokerHelper.h"
#include "navigation/NavigationHelper.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "util/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace brindo {

// A service that cannot be resolved is passed on as null; OnPush then leaves the matching label as
// it is.
void PausePopupController::InjectFrom(DiContainer& container)
{
    Construct(container.TryResolve<MMVibrationHelper>(), container.TryResolve<TimeManager>(),
              container.TryResolve<GameViewModel>());
}

void PausePopupController::Construct(MMVibrationHelper* vibrationHelper, TimeManager* timeManager,
                                     GameViewModel* gameVm)
{
    SoundSettingsPopupController::Construct(vibrationHelper);
    _timeManager = timeManager;
    _gameVm = gameVm;
}

// Negative time is treated as zero and shows "00:00.00".
std::string PausePopupController::FormatPlayTime(float seconds)
{
    // Whole milliseconds first, so 9.57 shows 09.57 and not 09.56.
    const long long milliseconds = std::llround(std::max(0.0f, seconds) * 1000.0);
    // Hours are dropped: 3661 seconds shows "01:01". The remainders also keep each part to two
    // digits, so the longest text, such as "59:59.99", fits the buffer.
    const long long minutes = milliseconds / 60000 % 60;
    const long long wholeSeconds = milliseconds / 1000 % 60;
    char text[16];
    // Tests the time as given, before rounding: exactly 10 shows "00:10.00", while 10.4 shows
    // "00:10".
    if (seconds > HUNDREDTHS_BELOW) {
        std::snprintf(text, sizeof text, "%02lld:%02lld", minutes, wholeSeconds);
    } else {
        // For 9.57 the 9570 milliseconds give 957 hundredths, and the remainder by 100 leaves 57.
        std::snprintf(text, sizeof text, "%02lld:%02lld.%02lld", minutes, wholeSeconds, milliseconds / 10 % 100);
    }
    return text;
}

void PausePopupController::OnCreated()
{
    SoundSettingsPopupController::OnCreated();
    if (btnResume != nullptr) btnResume->onClick.AddListener([this] { OnClick_Resume(); });
    if (tutorialButton != nullptr) tutorialButton->onClick.AddListener([this] { OnClick_Tutorial(); });
    if (finishButton != nullptr) finishButton->onClick.AddListener([this] { OnClick_Finish(); });
}

// The flag is raised before the message goes out, so that a receiver reading isPause already sees
// the pause. Time and score are written once here and do not follow later changes.
void PausePopupController::OnPush(Parameters& parameters)
{
    SoundSettingsPopupController::OnPush(parameters);
    DataHelper::isPause = true;
    MessageBrokerHelper::Publish(MatchPausedMessage{true});
    EnableTooltips(false);
    if (playTimeText != nullptr && _timeManager != nullptr) playTimeText->text = FormatPlayTime(_timeManager->LeftTime());
    if (totalScoreText != nullptr && _gameVm != nullptr) totalScoreText->text = FormatNumber("{0:N0}", _gameVm->Score().Value());
}

// Undoes each step of OnPush, with the flag again lowered before the message. A new effect added
// to the pause needs its counterpart here.
void PausePopupController::OnPop()
{
    SoundSettingsPopupController::OnPop();
    DataHelper::isPause = false;
    MessageBrokerHelper::Publish(MatchPausedMessage{false});
    EnableTooltips(true);
}

// Only asks for the close; the pause itself ends in OnPop.
void PausePopupController::OnClick_Resume()
{
    AudioHelper::Play_Button_Click();
    OnClickClose();
}

void PausePopupController::OnClick_Tutorial()
{
    AudioHelper::Play_Button_Click();
    // This popup is not closed, so the match stays paused under the tutorial.
    NavigationHelper::PushPopup(NavigationHelper::Popup::TutorialPopup);
}

void PausePopupController::OnClick_Finish()
{
    AudioHelper::Play_Button_Click();
    // Set before the message is published, so that whoever handles the finish can tell that it
    // came from the pause. The pause is still on at that moment, as it is lifted only in OnPop.
    DataHelper::isGameOverFromPause = true;
    MessageBrokerHelper::Publish(ForceFinishMessage{});
    SetResult(DialogResult::Ok);
    OnClickClose();
}

// The sheet is looked up at each call instead of being stored, so no pointer to an old game page
// is kept; without a sheet nothing happens.
void PausePopupController::EnableTooltips(bool enable)
{
    // Switching them off also hides the one shown.
    if (auto* sheet = GameObject::FindObjectOfType<SectionController>()) sheet->SetEnableTooltip(enable);
}

} // namespace brindo
