// ExitPopupLayout: builds the exit popup and wires its controller.
#include "screens/ExitPopupLayout.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/ExitPopupController.h"
#include "screens/PopupParts.h"

namespace brindo {

GameObject& ExitPopupLayout::Build(Transform* parent)
{
    // The frame returns its parts together; root and title are named along with the rest, and
    // maybe_unused covers those that are not needed.
    [[maybe_unused]] auto [root, blind, card, title, controller] =
        PopupParts::Frame<ExitPopupController>("ExitPopup", parent, 620, "POPUP/EXIT_TITLE");
    // The blind goes to the controller as well, which makes a tap on it act as cancel.
    controller.btnBlind = &blind;
    Text& message = PopupParts::Label(card, "MessageText", "POPUP/EXIT_MESSAGE", 48);
    message.alignment = TextAnchor::MiddleCenter;
    message.rectTransform().Place({0.5f, 1}, {800, 220}, {0, -150});
    // Both buttons use SIDE_X with opposite signs, so they sit mirrored about the card's centre.
    controller.btnCancel =
        &PopupParts::BottomButton(card, "BtnCancel", "COMMON/CANCEL", "UI/btn_light", -PopupParts::SIDE_X);
    controller.exitButton = &PopupParts::BottomButton(card, "ExitButton", "POPUP/EXIT", "UI/btn_primary", PopupParts::SIDE_X);
    // Finish comes after the pointers are filled in, because OnCreated adds listeners to the
    // buttons that are set and skips the others.
    return PopupParts::Finish(root);
}

} // namespace brindo
