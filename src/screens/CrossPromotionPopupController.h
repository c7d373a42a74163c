// CrossPromotionPopupController: the "more games" popup of the title page.
// It opens and closes like any popup; the scrolling lists of games fill its card.
#pragma once

#include "navigation/PopupController.h"

namespace brindo {

class CrossPromotionPopupController : public PopupController {
protected:
    // The close button clicks before it closes.
    void OnClickClose() override;
};

} // namespace brindo
