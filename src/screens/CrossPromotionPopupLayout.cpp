// CrossPromotionPopupLayout: builds the cross-promotion popup's card and wires its controller.
#include "screens/CrossPromotionPopupLayout.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "screens/CrossPromotionPopupController.h"
#include "screens/PopupParts.h"
#include "screens/PromotionLayouts.h"

namespace brindo {

// Frame supplies the common popup parts; the lists and the close button are then added to its
// card. The controller gets its close button here, before Finish completes the root.
GameObject& CrossPromotionPopupLayout::Build(Transform* parent)
{
    // Blind and title are not used further, hence maybe_unused on the whole binding.
    [[maybe_unused]] auto [root, blind, card, title, controller] =
        PopupParts::Frame<CrossPromotionPopupController>("CrossPromotionPopup", parent, 1400, "POPUP/CROSS_PROMOTION_TITLE");
    PromotionLayouts::ScrollLists(card);
    controller._closeButton = &PopupParts::CloseButton(card, "BtnClose");
    return PopupParts::Finish(root);
}

} // namespace brindo
