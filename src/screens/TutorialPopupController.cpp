// TutorialPopupController: paging through the tutorial and the shown-once flag.
#include "screens/TutorialPopupController.h"

#include "apphelpers/AudioHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/LocalizedText.h"

#include <cassert>

namespace brindo {

// Only the key's presence counts; the stored value is not read.
bool TutorialPopupController::CheckTutorialReview() { return PlayerPrefs::HasKey(TUTORIAL_REVIEW_KEY); }

void TutorialPopupController::SaveTutorialReview()
{
    PlayerPrefs::SetInt(TUTORIAL_REVIEW_KEY, 1);
    PlayerPrefs::Save();
}

void TutorialPopupController::OnCreated()
{
    PopupController::OnCreated();
    if (btnClose != nullptr) btnClose->onClick.AddListener([this] { OnClick_Exit(); });
    if (exitButton != nullptr) exitButton->onClick.AddListener([this] { OnClick_Exit(); });
    if (prevButton != nullptr) prevButton->onClick.AddListener([this] { OnClick_Prev(); });
    if (nextButton != nullptr) nextButton->onClick.AddListener([this] { OnClick_Next(); });
}

void TutorialPopupController::OnPush(Parameters& parameters)
{
    PopupController::OnPush(parameters);
    // Each push starts at the first page, wherever the last visit ended. At least one page must be
    // wired by then.
    ChangePage(0);
}

// Hides every page before showing one, so the result does not depend on the page shown before.
// With three pages, index 0 shows "1/3" and only the next button of the three, index 1 shows
// previous and next, and index 2 shows "3/3" with previous and exit.
void TutorialPopupController::ChangePage(int index)
{
    assert(index >= 0 && index <= LastPageIndex() && "a tutorial page that exists");
    _nowPageIndex = index;
    for (GameObject* page : pageInfoObjs) page->SetActive(false);
    pageInfoObjs[static_cast<std::size_t>(index)]->SetActive(true);
    // Title terms count from 0 while the page number counts from 1, so the first page uses the
    // term ending in 0 and reads "1/…".
    if (titleLocalize != nullptr) titleLocalize->SetTerm("TUTORIAL/TUTORIAL_TITLE_" + std::to_string(index));
    if (pageNumberText != nullptr) {
        pageNumberText->text = std::to_string(index + 1) + "/" + std::to_string(pageInfoObjs.size());
    }
    if (exitButton != nullptr) exitButton->gameObject().SetActive(index == LastPageIndex());
    if (prevButton != nullptr) prevButton->gameObject().SetActive(index > 0);
    if (nextButton != nullptr) nextButton->gameObject().SetActive(index < LastPageIndex());
}

void TutorialPopupController::OnClick_Prev()
{
    // Tested before the sound, so a press at the first page is silent and an index of -1 does not
    // reach ChangePage.
    if (_nowPageIndex <= 0) return;
    AudioHelper::Play_Button_Click();
    ChangePage(_nowPageIndex - 1);
}

void TutorialPopupController::OnClick_Next()
{
    if (_nowPageIndex >= LastPageIndex()) return;
    AudioHelper::Play_Button_Click();
    ChangePage(_nowPageIndex + 1);
}

// Serves both the close and the exit button. Leaving does not set the shown-once flag; that takes
// a separate call to SaveTutorialReview.
void TutorialPopupController::OnClick_Exit()
{
    AudioHelper::Play_Button_Click();
    OnClickClose();
}

} // namespace brindo
