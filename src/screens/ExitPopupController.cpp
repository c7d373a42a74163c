// ExitPopupController: quitting the game, or not.
#include "screens/ExitPopupController.h"

#include "apphelpers/AppHelper.h"
#include "apphelpers/AudioHelper.h"
#include "platform/ui/Button.h"

namespace brindo {

// Each button may be missing from the template and is then left unwired. The blind shares the
// cancel handler, so a tap on it closes the popup with the same click sound.
void ExitPopupController::OnCreated()
{
    PopupController::OnCreated();
    if (btnBlind != nullptr) btnBlind->onClick.AddListener([this] { OnClick_Cancel(); });
    if (btnCancel != nullptr) btnCancel->onClick.AddListener([this] { OnClick_Cancel(); });
    if (exitButton != nullptr) exitButton->onClick.AddListener([this] { OnClick_Exit(); });
}

void ExitPopupController::OnClick_Cancel()
{
    AudioHelper::Play_Button_Click();
    OnClickClose();
}

// Nothing is closed or saved here first.
void ExitPopupController::OnClick_Exit() { AppHelper::Quit(); }

} // namespace brindo
