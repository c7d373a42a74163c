// ExitPopupController: asks whether to quit the game (the back key on the
// title page). Quit ends the application at once; cancel closes the popup.
#pragma once

#include "navigation/PopupController.h"

namespace brindo {

class Button;

class ExitPopupController : public PopupController {
public:
    Button* btnBlind = nullptr;
    Button* btnCancel = nullptr;
    Button* exitButton = nullptr;

    void OnClick_Cancel();
    // No click sound: the application ends now.
    void OnClick_Exit();

protected:
    void OnCreated() override;
};

} // namespace brindo
