// MessagePopupLayout: builds the message popup and wires its controller.
#include "screens/MessagePopupLayout.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/MessagePopupController.h"
#include "screens/PopupParts.h"

namespace brindo {

GameObject& MessagePopupLayout::Build(Transform* parent)
{
    // The title starts empty, because the controller writes it, or hides it, at each push.
    [[maybe_unused]] auto [root, blind, card, title, controller] =
        PopupParts::Frame<MessagePopupController>("MessagePopup", parent, 760, "");
    // The widths scaled to this 1080-wide canvas (the defaults suit a 720-wide one).
    controller.singleButtonSize = 420;
    // Three buttons at this width take 3 * 260 + 2 * 30 = 840, which fits the canvas; a wider
    // setting must keep that sum in mind.
    controller.multiButtonSize = 260;
    controller.titleObj = &title.gameObject();
    controller.titleLabel = &title;
    Text& explain = PopupParts::Label(card, "ExplainLabel", "", 46);
    explain.alignment = TextAnchor::MiddleCenter;
    explain.rectTransform().Place({0.5f, 1}, {800, 380}, {0, -150});
    controller.explainLabel = &explain;
    controller._closeButton = &PopupParts::CloseButton(card, "BtnClose");
    // The buttons are given no sideways position here, as ArrangeButtons sets it from those shown.
    // Their fields must be filled before OnCreated runs, since it attaches listeners only to
    // buttons that are not null.
    controller.cancelButton = &PopupParts::BottomButton(card, "CancelButton", "COMMON/CANCEL", "UI/btn_light");
    // Its caption comes from the "other1" parameter.
    controller.other1Button = &PopupParts::BottomButton(card, "Other1Button", "", "UI/btn_secondary");
    controller.okButton = &PopupParts::BottomButton(card, "OkButton", "COMMON/OK", "UI/btn_primary");
    return PopupParts::Finish(root);
}

} // namespace brindo
