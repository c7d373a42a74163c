// CrossPromotionPopupController: the promotion popup's close.
#include "screens/CrossPromotionPopupController.h"

#include "apphelpers/AudioHelper.h"

namespace brindo {

void CrossPromotionPopupController::OnClickClose()
{
    AudioHelper::Play_Button_Click();
    PopupController::OnClickClose();
}

} // namespace brindo
