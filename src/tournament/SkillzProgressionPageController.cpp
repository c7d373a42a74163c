// SkillzProgressionPageController: exit and back key to the platform.
#include "tournament/SkillzProgressionPageController.h"

#include "apphelpers/AudioHelper.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "tournament/SkillzGameController.h"

namespace brindo {

// Returns at once because the task is forgotten; false marks this as a return that does not come
// from the result popup.
void SkillzProgressionPageController::Exit() { SkillzGameController::Instance().ReturnToSkillz(false).Forget(); }

void SkillzProgressionPageController::ExitButton_Click()
{
    AudioHelper::Play_Button_Click();
    Exit();
}

void SkillzProgressionPageController::OnCreated()
{
    PageController::OnCreated();
    SetActiveBackKey(true);
    // The listener holds a bare this, which fits a button built under the page's own root, as the
    // layout does.
    if (exitButton != nullptr) exitButton->onClick.AddListener([this] { ExitButton_Click(); });
}

void SkillzProgressionPageController::OnPush(Parameters& parameters)
{
    PageController::OnPush(parameters);
    if (cheatObj != nullptr) {
        // Both calls run back to back, so the panel ends up hidden whatever its state was before
        // the push.
        cheatObj->SetActive(true);
        cheatObj->SetActive(false);
    }
}

Task<> SkillzProgressionPageController::OnTransitionCompleteAsync()
{
    co_await Delay(SHOWN_WAIT_SECONDS, DelayType::DeltaTime, Token());
}

// Goes straight to Exit, so the back key makes no click sound.
void SkillzProgressionPageController::OnBackKey() { Exit(); }

} // namespace brindo
