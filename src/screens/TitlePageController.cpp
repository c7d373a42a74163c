// TitlePageController: the buttons, the backend check and the review request.
#include "screens/TitlePageController.h"

#include "apphelpers/AudioHelper.h"
#include "apphelpers/ConfigHelper.h"
#include "apphelpers/LocalizeHelper.h"
#include "game/rules/GameDefine.h"
#include "navigation/NavigationHelper.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/engine/GameObject.h"
#include "navigation/PopupController.h"
#include "navigation/ToastMessageController.h"
#include "platform/prefs/StoredFile.h"
#include "platform/rx/Subscription.h"
#include "platform/ui/Button.h"
#include "promotion/VideoCrossPromotion.h"
#include "screens/TournamentPopupController.h"
#include "services/ServerConnector.h"
#include "services/StoreReview.h"
#include "tournament/SkillzGameController.h"
#include "toolkit/Log.h"

namespace brindo {

void TitlePageController::OnCreated()
{
    PageController::OnCreated();
    SetActiveBackKey(true);
    startButton->onClick.AddListener([this] { StartButton_Click(); });
    settingsButton->onClick.AddListener([this] { SettingsButton_Click(); });
    dworlaButton->onClick.AddListener([this] { DworlaButton_Click(); });
    // Hidden from the start, so the button is not seen before the first backend check has
    // answered.
    dworlaButton->gameObject().SetActive(false);
}

void TitlePageController::OnPush(Parameters& parameters)
{
    PageController::OnPush(parameters);
    cheatObj->SetActive(true);
    cheatObj->SetActive(false);
    // The check runs as its own routine, so OnPush does not wait for the backend.
    StartRoutine(CheckServerAsync());
}

Task<> TitlePageController::CheckServerAsync()
{
    // Hidden again on each check, because the answer of an earlier push may no longer hold while
    // this one is pending.
    dworlaButton->gameObject().SetActive(false);
    ServerConnector& connector = ServerConnector::Instance();
    co_await connector.WaitForManuallyConnect();
    dworlaButton->gameObject().SetActive(connector.IsUsable());
    // Reached whether or not the connector is usable; the result only decides the button. The
    // video runs as a routine on its own object and is not awaited here, which is why OnPop has to
    // stop it explicitly.
    if (videoCrossPromotion != nullptr) videoCrossPromotion->StartRoutine(videoCrossPromotion->Show());
}

void TitlePageController::OnPop()
{
    PageController::OnPop();
    if (videoCrossPromotion != nullptr) videoCrossPromotion->Stop();
}

Task<> TitlePageController::OnTransitionCompleteAsync()
{
    TellIfNothingIsSaved();
    co_await Delay(REVIEW_DELAY_SECONDS, DelayType::DeltaTime, Token());
    // Too few matches ends the task here with the count untouched, so it goes on growing towards
    // the next visit.
    if (ConfigHelper::PlayCount() < GameDefines::GamePlayCountForAppReview) co_return;
    Log::Verbose(TAG, "Call App Review");
    StoreReview::Request();
    // Reset after the request, so the next one needs the full number of matches again.
    ConfigHelper::ResetPlayCount();
}

void TitlePageController::TellIfNothingIsSaved()
{
    auto* toast = GameObject::FindObjectOfType<ToastMessageController>();
    // The toast is looked up first: without one, the short circuit leaves the notice untaken
    // instead of using it up unseen.
    if (toast == nullptr || !StoredFile::TakeInMemoryNotice()) return;
    toast->Show(LocalizeHelper::FromPopup("DATA_NOT_SAVED"), NOT_SAVED_NOTICE_SECONDS);
}

void TitlePageController::OnBackKey() { NavigationHelper::PushPopup(NavigationHelper::Popup::ExitPopup); }

void TitlePageController::SettingsButton_Click()
{
    AudioHelper::Play_Button_Click();
    NavigationHelper::PushPopup(NavigationHelper::Popup::SettingsPopup);
}

void TitlePageController::DworlaButton_Click()
{
    NavigationHelper::PushPopup(NavigationHelper::Popup::CrossPromotionPopup);
}

void TitlePageController::StartButton_Click()
{
    AudioHelper::Play_Button_Click();
    Start_Mode(START_BOARD_SIZE, START_BOARD_SIZE);
}

void TitlePageController::Start_Mode(int col, int row)
{
    // The board size travels through these globals, as ToGame receives no size. Both must be set
    // before GoToGame.
    GameDefine::MAX_BOARD_COL = col;
    GameDefine::MAX_BOARD_ROW = row;
    GoToGame();
}

void TitlePageController::GoToGame() { SkillzGameController::Instance().ToGame(""); }

Task<> TitlePageController::ShowTestWorkflowAsync()
{
    PopupController* popup = co_await NavigationHelper::PushPopupAsync(NavigationHelper::Popup::TournamentPopup);
    // The name is read as the popup closes: the popup is gone by the time the wait resumes.
    std::string selected;
    // If the popup is of another type the cast gives null, the handle yields nothing and the name
    // stays empty.
    Handle<TournamentPopupController> tournament(dynamic_cast<TournamentPopupController*>(popup));
    // Subscribed before the wait below, or the pop could pass unnoticed. Capturing the name by
    // reference works because it lives in this coroutine's frame, which lasts until the wait has
    // resumed.
    Subscription popped = popup->OnPopAsObservable().Subscribe([&selected, tournament](Unit) {
        if (auto* alive = tournament.Get()) selected = alive->SelectedTournamentName;
    });
    const DialogResult result = co_await popup->WaitForPopAsync();
    // A popup closed with another result starts nothing, even if a name was read.
    if (result == DialogResult::Ok) SkillzGameController::Instance().ToGame(selected);
}

// Only the rows vary: row 7 gives a board of 5 columns and 7 rows.
void TitlePageController::OnClick_CheatMode(int row) { Start_Mode(START_BOARD_SIZE, row); }

void TitlePageController::OnClick_CheatSkillzProgression() { SkillzGameController::Instance().OnProgressionRoomEnter(); }

} // namespace brindo
